/// A one-line field. A tap gives it the keyboard; Enter, Escape or a press elsewhere takes it away again.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"
#include "platform/Window.h"

namespace vesk {

class Label;

class TextInput : public Component, public PointerHandler {
 public:
  /// The one that has the keyboard, or null.
  static TextInput* WithFocus();

  void Describe(Fields& f) override;

  const std::string& Text() const { return _text; }
  void SetText(std::string text);

  void BeginEdit();
  void EndEdit();
  void Type(std::string_view typed);
  void PressKey(platform::Key key);

  Signal<const std::string&> OnValueChanged;
  Signal<const std::string&> OnEndEdit;

 private:
  void Woke() override;
  void Disabled() override { DropFocus(); }
  void LateStep() override;
  void OnPointerClick(PointerEvent& event) override;

  /// False if it did not have the keyboard.
  bool DropFocus();
  void Show();

  Ref<Label> _label;
  Ref<Node> _placeholder;  ///< Shown while the text is empty.
  Ref<Node> _caret;        ///< Blinks at the end of the text.
  int _maxLength = 32;     ///< In characters.
  bool _isSecret = false;  ///< Shows a dot for each character.
  std::string _text;
};

}  // namespace vesk
