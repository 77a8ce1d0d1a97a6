/// The lock of the debug menu. Some buttons double as a keypad: the right sequence, with its last press held, shows a
/// field for the access code. Once unlocked, a long press on one of them opens the menu.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace vesk {

class Button;
class TextInput;

class DebugOpenCheck : public Component {
 public:
  /// In the save file. It holds a marker, never the code.
  static constexpr char kSaveKey[] = "Enable_Debug";

  void Describe(Fields& f) override;

  void OnPointerDownButton(int index);
  void OnPointerUpButton(int index);
  /// One step of matching the sequence.
  void ButtonClicked(int index);

 private:
  /// Takes the sequence and the code from the application's settings.
  void Woke() override;
  void Started() override;
  void LateStep() override;

  bool IsUnlockSaved() const;
  void OnCodeTyped(const std::string& text);

  std::vector<Ref<Button>> _buttons;
  Ref<TextInput> _inputField;
  /// The sequence, as indexes of `_buttons`.
  std::vector<int> _checks;
  /// The access code. Without one, or without a sequence that its buttons can press, nothing unlocks the menu.
  std::string _key;
  std::size_t _currentCheckIndex = 0;
  bool _isEnableDebug = false;
  double _buttonDownTime = 0;
  float _resetTimer = 0;
};

/// Marks a node as a developer's; it does nothing.
class DebugWQ : public Component {};

}  // namespace vesk
