/*
 * Scrolls by moving the content node along one axis, with an offset that runs from 0 to the size
 * hidden beyond the view. Drags move it at once and may pass the ends; LateStep turns their
 * movement into a velocity, and after the release glides on and springs back. Wheel and direct
 * calls go through SetOffset, which stops any glide and stays within the ends.
 */
#include "engine/ui/ScrollList.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Input.h"
#include "engine/ui/layout/Layout.h"

namespace vesk {
namespace {

constexpr float kUnitsPerNotch = 140;
/// The share of a drag that the content follows past its end.
constexpr float kOvershootGive = 0.35F;
constexpr float kSlowestGlide = 10;
constexpr float kSmallestOvershoot = 0.5F;

// Each is a rate of decay, per second.
constexpr float kGlideFriction = 3;
constexpr float kOvershootFriction = 30;
constexpr float kSpringBack = 14;
constexpr float kVelocityMemory = 25;

// Makes decay independent of the frame rate: two steps of half the time leave the same share as
// one whole step.
float ShareLeft(float rate, float seconds) { return std::exp(-rate * seconds); }

}  // namespace

void ScrollList::Describe(Fields& f) {
  f("content", _content);
  f("horizontal", _isHorizontal);
}

float ScrollList::Offset() const { return OffsetOf(_content->AnchoredPosition()); }

float ScrollList::MaxOffset() const {
  // Content of 900 in a view of 600 can move by 300; content of 400 fits, and the negative
  // difference becomes 0.
  const Vec2 hidden = _content->Size() - GetNode().Size();
  return std::max(_isHorizontal ? hidden.x : hidden.y, 0.0F);
}

void ScrollList::SetOffset(float offset) {
  // The limit depends on the content's size, so the layout has to be up to date before clamping.
  ArrangeContent();
  _velocity = 0;
  MoveTo(std::clamp(offset, 0.0F, MaxOffset()));
}

void ScrollList::ScrollTo(const Node& item) {
  ArrangeContent();
  // By local places, which hold even while a pop-up that is opening has no scale.
  Vec2 centre = item.LocalRect().Centre();
  for (const Node* node = &item; node && node != &GetNode(); node = node->Parent()) {
    // Each pass restates the point in the parent's units, until it is in those of the list.
    centre = node->LocalPosition() + centre * node->Scale();
  }
  SetOffset(Offset() + OffsetOf(GetNode().LocalRect().Centre() - centre));
}

void ScrollList::Woke() {
  EnsureTapArea(GetNode());
  Placement placement = _content->GetPlacement();
  const auto axis = _isHorizontal ? &Vec2::x : &Vec2::y;
  // Ties the content to the left or the top edge, so that offset 0 shows its start.
  placement.anchorMin.*axis = placement.anchorMax.*axis = placement.pivot.*axis = _isHorizontal ? 0 : 1;
  _content->SetPlacement(placement);
}

void ScrollList::Disabled() {
  _isDragging = false;
  _velocity = 0;
}

void ScrollList::LateStep() {
  const float seconds = Time::RealDelta();
  if (seconds <= 0) return;
  if (_isDragging) {
    // At 60 frames a second about 66% of the old velocity stays and 34% comes from this frame. A
    // finger that rests adds 0, so the velocity dies away and letting go then flings nothing.
    _velocity = Lerp(std::exchange(_draggedThisFrame, 0) / seconds, _velocity, ShareLeft(kVelocityMemory, seconds));
    return;
  }
  if (Input::PointerWentDown()) _velocity = 0;
  if (_velocity != 0 || Overshoot() != 0) Glide(seconds);
}

bool ScrollList::WantsDrag(Vec2 travel) const {
  // A travel of 30 across and 10 down does not suit a vertical list. It refuses if another list
  // lies above it, which may then take the drag; with none above, it accepts any direction.
  const bool isAlongList = (std::abs(travel.x) > std::abs(travel.y)) == _isHorizontal;
  return isAlongList || !GetNode().Parent()->FindAbove<ScrollList>();
}

void ScrollList::OnBeginDrag(PointerEvent&) {
  _isDragging = true;
  _draggedThisFrame = 0;
  _velocity = 0;
}

void ScrollList::OnDrag(PointerEvent& event) {
  float shift = OffsetOf(GetNode().WorldTransform().Inverse().ApplyToVector(event.delta));
  if (Overshoot() != 0) shift *= kOvershootGive;
  // Several moves may come in one frame, so they add up until LateStep takes the sum.
  _draggedThisFrame += shift;
  MoveTo(Offset() + shift);
}

void ScrollList::OnWheel(float notches) { SetOffset(Offset() - notches * kUnitsPerNotch); }

float ScrollList::Overshoot() const { return Offset() - std::clamp(Offset(), 0.0F, MaxOffset()); }

void ScrollList::MoveTo(float offset) {
  const Vec2 at = _content->AnchoredPosition();
  _content->SetAnchoredPosition(_isHorizontal ? Vec2{-offset, at.y} : Vec2{at.x, offset});
}

void ScrollList::ArrangeContent() {
  if (Layout* layout = _content->Find<Layout>()) layout->Arrange();
}

void ScrollList::Glide(float seconds) {
  // Past an end the velocity fades ten times as fast, so a fling barely overshoots.
  _velocity *= ShareLeft(Overshoot() == 0 ? kGlideFriction : kOvershootFriction, seconds);
  if (std::abs(_velocity) < kSlowestGlide) _velocity = 0;

  const float moved = Offset() + _velocity * seconds;
  const float within = std::clamp(moved, 0.0F, MaxOffset());
  // An overshoot of 20 shrinks to about 15.8 in a sixtieth of a second. Below the smallest it
  // snaps to the end, which lets LateStep stop gliding.
  const float overshoot = (moved - within) * ShareLeft(kSpringBack, seconds);
  MoveTo(std::abs(overshoot) < kSmallestOvershoot ? within : within + overshoot);
}

}  // namespace vesk
