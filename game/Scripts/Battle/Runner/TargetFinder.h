/// Finds what a unit should go for. It notes where one side stands, so that the whole of the other can ask cheaply.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace vesk {

class Castle;
class HasHP;
class Soldier;

/// Good for as long as none of the targets moves or is hurt. The lane is long and narrow, so the targets are kept in
/// order along it, and a question looks only at those that are no farther along the lane than the nearest so far:
/// a step grows with the number of units rather than with its square.
class TargetFinder {
 public:
  /// The castle may be null.
  TargetFinder(const std::vector<Ref<Soldier>>& targetList, const Castle* targetCastle);

  /// The castle wins a tie, and after it the earliest of the list. Null where there is nothing to go for.
  HasHP* GetNearestTarget(Vec2 myPosition) const;

 private:
  /// A living unit of the list.
  struct Target {
    Vec2 position;
    std::uint32_t number;  ///< Its place among the living, in the list's order.
    HasHP* hp;
  };

  const Castle* _castle;
  /// From left to right.
  std::vector<Target> _targets;
};

}  // namespace vesk
