/// Makes its node something to tap. It squashes while pressed, and looks disabled while it is not interactable.
/// Both looks are applied only in drawing, so the node's scale, its sprites' colours and its tap area stay its own.
#pragma once

#include <optional>

#include "engine/assets/Call.h"
#include "engine/core/Signal.h"
#include "engine/render/Sprite.h"
#include "engine/render/Visual.h"
#include "engine/ui/PointerHandler.h"

namespace vesk {

class Image;

class Button : public Visual, public PointerHandler {
 public:
  void Describe(Fields& f) override;

  bool Interactable() const override { return _interactable; }
  void SetInteractable(bool interactable);

  /// Held down, with the pointer still on it.
  bool IsPressed() const { return _isPressed; }

  /// Raised after the operations that content has wired to `onClick`.
  Signal<> OnClick;
  /// Raised for a tap while it is not interactable, so that its owner can say why.
  Signal<> OnRefused;

 private:
  void Woke() override;
  void Disabled() override;
  void Amend(DrawState& state) const override;

  void OnPointerEnter(PointerEvent&) override { SetPressed(_interactable); }
  void OnPointerExit(PointerEvent&) override { SetPressed(false); }
  void OnPointerClick(PointerEvent& event) override;

  void SetPressed(bool pressed);
  float Squash() const;
  void ShowSprite();

  Call _onClick;
  bool _interactable = true;
  /// The share of its size that it loses when pressed.
  float _squash = 0.08F;
  bool _greysOut = true;
  /// Where given, `_image` shows this while the button is disabled, and nothing is greyed out.
  Sprite _disabledSprite;
  Ref<Image> _image;
  Sprite _enabledSprite;

  bool _isPressed = false;
  /// In real seconds; none while the button has not been touched since it was shown.
  std::optional<double> _changedAt;
};

}  // namespace vesk
