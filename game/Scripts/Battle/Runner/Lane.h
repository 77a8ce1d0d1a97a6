/// How units make their way down the lane: straight ahead on their own half, fanning out, and then at their target.
#pragma once

#include "engine/core/Geometry.h"

namespace vesk {

class Fields;
class HasHP;
class Soldier;

struct Lane {
  /// The sign of x along which a side advances.
  enum class Heading { Left = -1, Right = 1 };

  void Describe(Fields& f);

  /// `centreY` is the height of the line from which the unit drifts away.
  void Aim(Soldier& unit, HasHP* target, Heading heading, float centreY) const;

  /// For the player's side where no castle waits at the end of the lane: with nothing to go for, a unit keeps
  /// walking right, and its drift flattens as it passes the middle.
  void AimOnOpenRoad(Soldier& unit, HasHP* target, float centreY) const;

  /// The upward part of a march, `offsetY` above the centre line. Outside the road there is none.
  float Drift(float offsetY) const;

  Vec2 fixedDirection{0.96F, 0.04F};
  /// Nearer than this to its target, a unit goes for it even on its own half.
  float targetMinDistance = 1.2F;
  float roadWidthHalf = 0.4F;
};

}  // namespace vesk
