/*
 * Turns pointer events into the two triggers and sends them to the single animator and to the
 * listed ones. `_isDown` lasts from a press until the pointer is no longer held, even while it is
 * off the button, so sliding back on can look pressed again. `_upTime` and `_downTime` put that
 * second press off, and `Step` runs both down.
 */
#include "framework/UI/ButtonAnimConnect.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"

namespace vesk {
namespace {

constexpr std::string_view kPressed = "Pressed";
constexpr std::string_view kNormal = "Normal";

}  // namespace

void ButtonAnimConnect::Describe(Fields& f) {
  f.Optional("buttonAnimator", _buttonAnimator);
  f("buttonAnimators", _buttonAnimators);
  f("upInterval", _upInterval);
  f("isAnim", _isAnim);
}

void ButtonAnimConnect::Woke() {
  _button = GetNode().Get<Button>();
  if (!_buttonAnimator) _buttonAnimator = GetNode().Find<Animator>();
}

bool ButtonAnimConnect::Interactable() const { return _button && _button->Interactable(); }

void ButtonAnimConnect::Step() {
  if (!_isAnim) return;
  // The pointer may be let go away from the button, so the release is looked for here too.
  if (_isDown && !Input::IsPointerHeld()) return Release();
  if (_upTime > 0) _upTime -= Time::Delta();
  if (_downTime <= 0) return;
  _downTime -= Time::Delta();
  if (_downTime > 0) return;
  _downTime = 0;
  SetTrigger(kPressed);
}

void ButtonAnimConnect::OnPointerDown(PointerEvent&) {
  if (!_isAnim || !Interactable()) return;
  SetTrigger(kPressed);
  _isDown = true;
  _downTime = 0;
}

void ButtonAnimConnect::OnPointerUp(PointerEvent&) {
  if (!Input::IsPointerHeld()) Release();
}

void ButtonAnimConnect::OnPointerEnter(PointerEvent&) {
  if (!Interactable() || !_isDown) return;
  if (_upTime > 0) {
    // With an interval of 0.5, coming back 0.2 seconds after leaving finds 0.3 left, and `Step`
    // sets "Pressed" when those have passed.
    _downTime = _upTime;
  } else {
    SetTrigger(kPressed);
  }
}

void ButtonAnimConnect::Release() {
  _isDown = false;
  LookNormal();
}

void ButtonAnimConnect::LookNormal() {
  SetTrigger(kNormal);
  // Drops a "Pressed" still waiting, which would otherwise come after the button was left or let
  // go.
  _downTime = 0;
  _upTime = _upInterval;
}

void ButtonAnimConnect::SetTrigger(std::string_view trigger) {
  if (_buttonAnimator) _buttonAnimator->SetTrigger(trigger);
  for (const auto& animator : _buttonAnimators) animator->SetTrigger(trigger);
}

}  // namespace vesk
