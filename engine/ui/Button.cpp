/*
 * Draws a press as a squash about the node's centre, and passes clicks on to content and code. The
 * pointer hooks only record the pressed state and when it changed; each draw works out the squash
 * from these, so no step has to run in between.
 */
#include "engine/ui/Button.h"

#include <numbers>

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"

namespace vesk {
namespace {

constexpr float kPressSeconds = 0.05F;
constexpr float kReleaseSeconds = 0.25F;
/// The spring passes its rest once, overshoots, and comes back to it.
constexpr float kReleaseSwing = 1.5F * std::numbers::pi_v<float>;

}  // namespace

void Button::Describe(Fields& f) {
  f("onClick", _onClick);
  f("interactable", _interactable);
  f("squash", _squash);
  f("greyOut", _greysOut);
  f("disabledSprite", _disabledSprite);
  f.Optional("image", _image);
}

void Button::SetInteractable(bool interactable) {
  if (std::exchange(_interactable, interactable) == interactable) return;
  if (!interactable) SetPressed(false);
  ShowSprite();
}

void Button::Woke() {
  EnsureTapArea(GetNode());
  ShowSprite();
}

void Button::Disabled() {
  // With no time of change the squash is 0, so a button hidden while pressed comes back at rest.
  _isPressed = false;
  _changedAt.reset();
}

void Button::Amend(DrawState& state) const {
  if (!_interactable && _greysOut && !_disabledSprite) state.look.isGrey = true;

  const float scale = 1 - Squash();
  if (scale == 1) return;
  const Vec2 centre = GetNode().WorldTransform().Apply(GetNode().LocalRect().Centre());
  state.distortion = state.distortion * Transform::Of(centre * (1 - scale), 0, {scale, scale});
}

void Button::OnPointerClick(PointerEvent& event) {
  // Used up even if refused, so that a disabled button does not let the click through to the nodes
  // above.
  event.Use();
  if (!_interactable) return OnRefused.Raise();
  _onClick();
  OnClick.Raise();
}

void Button::SetPressed(bool pressed) {
  if (std::exchange(_isPressed, pressed) != pressed) _changedAt = Time::RealNow();
}

float Button::Squash() const {
  if (!_changedAt) return 0;
  const auto elapsed = static_cast<float>(Time::RealNow() - *_changedAt);
  if (_isPressed) return _squash * Clamp01(elapsed / kPressSeconds);
  const float progress = Clamp01(elapsed / kReleaseSeconds);
  // Starts at the full squash and crosses 0 after a third of the time. After two thirds the cosine
  // is -1, so a squash of 0.08 has become a swelling of about 0.027.
  return _squash * (1 - progress) * std::cos(progress * kReleaseSwing);
}

void Button::ShowSprite() {
  Image* image = _image ? _image.Get() : GetNode().Find<Image>();
  if (!image || !_disabledSprite) return;
  // A second call while disabled finds the disabled sprite on the image, which must not be
  // remembered as the enabled one.
  if (image->GetSprite() != _disabledSprite) _enabledSprite = image->GetSprite();
  image->SetSprite(_interactable && _enabledSprite ? _enabledSprite : _disabledSprite);
}

}  // namespace vesk
