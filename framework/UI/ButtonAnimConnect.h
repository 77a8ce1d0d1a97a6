/// Sets the "Pressed" and "Normal" triggers of a button's animators, also when the finger slides off and back on.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace vesk {

class Animator;
class Button;

class ButtonAnimConnect : public Component, public PointerHandler {
 public:
  void Describe(Fields& f) override;

 private:
  void Woke() override;
  void Step() override;

  void OnPointerDown(PointerEvent&) override;
  void OnPointerUp(PointerEvent&) override;
  void OnPointerEnter(PointerEvent&) override;
  void OnPointerExit(PointerEvent&) override { LookNormal(); }
  bool Interactable() const override;

  void Release();
  void LookNormal();
  void SetTrigger(std::string_view trigger);

  Ref<Button> _button;
  /// That of the same node unless content names another.
  Ref<Animator> _buttonAnimator;
  std::vector<Ref<Animator>> _buttonAnimators;
  bool _isDown = false;
  /// How long after leaving the look must wait before it turns pressed again, so that it does not flicker.
  float _upInterval = 0.5F;
  /// The seconds left of that wait, and until a "Pressed" that it has put off.
  float _upTime = 0;
  float _downTime = 0;
  bool _isAnim = true;
};

}  // namespace vesk
