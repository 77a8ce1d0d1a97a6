/*
 * Sends a volley of icons from a start point, by way of a scattered spot, to the target. RunEffect
 * fixes both end points and the count in one Volley and starts a delayed routine for each icon,
 * which then launches a tween sequence. Routines and sequences share ownership of the Volley, so
 * its callbacks live as long as an icon still needs them.
 */
#include "framework/Effects/IconEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/motion/Tween.h"

namespace vesk {
namespace {

/// In world units.
constexpr float kScatterRadius = 0.5F;
constexpr float kScaleOnArrival = 0.5F;

/// A direction in space, seen from the front, so that the icons fill a disc and not just its rim.
Vec2 DrawDirection() {
  constexpr float kShortest = 1e-5F;
  const auto draw = [] { return CosmeticRandom().Value() - 0.5F; };
  const Vec2 flat{draw(), draw()};
  // The depth is drawn only to lengthen the divisor: 0.3 and 0.4 with depth 0 give (0.6, 0.8), on
  // the rim, but with depth 0.4 about (0.47, 0.62), inside the disc.
  const float length = std::hypot(flat.x, flat.y, draw());
  // A draw this close to the centre has no usable direction, so the icon stays at the base instead
  // of being divided by almost nothing.
  return length > kShortest ? flat / length : Vec2{};
}

}  // namespace

void IconEffect::Describe(Fields& f) {
  f("IconEffectName", IconEffectName);
  f("FirstDelay", FirstDelay);
  f("PopDelay", PopDelay);
  f("exTime", _exTime);
  f("flyTime", _flyTime);
  f("coinMax", _coinMax);
  f("imageTemplate", _imageTemplate);
  f("target", _target);
}

void IconEffect::RunEffect(int count, CountUp onCountUp, Complete onComplete) {
  RunEffect(GetNode(), count, std::move(onCountUp), std::move(onComplete));
}

void IconEffect::RunEffect(const Node& start, int count, CountUp onCountUp, Complete onComplete) {
  // With nothing to fly, onComplete runs at once, before this call returns, and onCountUp is not
  // called.
  if (std::min(count, _coinMax) < 1) {
    if (onComplete) onComplete();
    return;
  }
  // Both positions are read once here, so a target that moves later does not bend flights already
  // ordered.
  const auto volley =
      std::make_shared<const Volley>(Volley{start.WorldPosition(), _target->WorldPosition(), std::min(count, _coinMax),
                                            std::move(onCountUp), std::move(onComplete)});
  for (int index = 0; index < volley->count; ++index) Run(LaunchInTurn(volley, index));
}

Routine IconEffect::LaunchInTurn(std::shared_ptr<const Volley> volley, int index) {
  // With a FirstDelay of 0 and a PopDelay of 0.03, the icon at index 10 starts after 0.3 seconds.
  co_await Seconds{FirstDelay + PopDelay * static_cast<float>(index)};
  Launch(volley, index);
}

void IconEffect::Launch(const std::shared_ptr<const Volley>& volley, int index) {
  Node& icon = _imageTemplate.Instantiate(&GetNode(), volley->base);
  const Vec2 scattered = volley->base + DrawDirection() * kScatterRadius;
  // Join runs the shrinking alongside the second move, so by default an icon is under way for 0.25
  // + 0.5 = 0.75 seconds.
  Tween::Sequence(*this)
      .Append(Tween::Move(icon, scattered, _exTime).SetEase(Ease::OutSine))
      .Append(Tween::Move(icon, volley->goal, _flyTime).SetEase(Ease::InBack))
      .Join(Tween::Scale(icon, icon.Scale() * kScaleOnArrival, _flyTime).SetEase(Ease::InBack))
      .OnComplete([volley, arrived = index + 1, icon = Ref<Node>(icon)] {
        // The arrival number is fixed at launch as index + 1, not tallied: of three icons, the one
        // at index 2 reports 3 and completes the volley. This relies on the icons landing in
        // launch order.
        icon->Destroy();
        if (volley->onCountUp) volley->onCountUp(arrived);
        if (arrived == volley->count && volley->onComplete) volley->onComplete();
      });
}

}  // namespace vesk
