/*
 * Decides for one unit at a time whether it marches in a fixed direction or goes for its target,
 * from its position and its distance to that target. The two ways of aiming differ mainly when
 * there is no target: on the open road the unit then marches on wherever it stands.
 */
#include "game/Scripts/Battle/Runner/Lane.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"
#include "game/Scripts/Battle/Units/HasHP.h"
#include "game/Scripts/Battle/Units/Soldier.h"

namespace vesk {

void Lane::Describe(Fields& f) {
  f("fixedDirection", fixedDirection);
  f("targetMinDistance", targetMinDistance);
  f("roadWidthHalf", roadWidthHalf);
}

void Lane::Aim(Soldier& unit, HasHP* target, Heading heading, float centreY) const {
  const auto forwards = static_cast<float>(heading);
  const Vec2 position = unit.Position();
  // For the side heading left, x = 3 gives 3 * -1 = -3, which is its own half.
  const bool isOnOwnHalf = position.x * forwards < 0;
  const bool isFar =
      !target || (target->GetNode().WorldPosition() - position).SquaredLength() > targetMinDistance * targetMinDistance;
  if (isOnOwnHalf && isFar) {
    unit.SetFixed({fixedDirection.x * forwards, Drift(position.y - centreY)}, target);
  } else {
    unit.SetTarget(target);
  }
}

void Lane::AimOnOpenRoad(Soldier& unit, HasHP* target, float centreY) const {
  const Vec2 position = unit.Position();
  const bool isFar =
      target && (target->GetNode().WorldPosition() - position).SquaredLength() > targetMinDistance * targetMinDistance;
  if (!target || (position.x < 0 && isFar)) {
    // The mover normalises the heading, so a growing x leaves less of it to the drift.
    unit.SetFixed({std::max(fixedDirection.x, position.x), Drift(position.y - centreY)}, target);
  } else {
    unit.SetTarget(target);
  }
}

float Lane::Drift(float offsetY) const {
  // From 0.4 off the centre line on, the fanning out stops. A unit exactly on the line drifts
  // down.
  if (std::abs(offsetY) >= roadWidthHalf) return 0;
  return offsetY > 0 ? fixedDirection.y : -fixedDirection.y;
}

}  // namespace vesk
