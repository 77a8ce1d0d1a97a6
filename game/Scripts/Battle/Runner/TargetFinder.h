/// Finds what a unit should go for. It notes where one side stands, so that the whole of the other can ask cheaply.
#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace vesk {

class Castle;
class HasHP;
class Soldier;

/// Good for as long as none of the targets moves or is hurt.
class TargetFinder {
 public:
  /// The castle may be null.
  TargetFinder(const std::vector<Ref<Soldier>>& targetList, const Castle* targetCastle);

  /// The castle wins a tie, and after it the earliest of the list. Null where there is nothing to go for.
  HasHP* GetNearestTarget(Vec2 myPosition) const;

 private:
  const Castle* _castle;
  /// Of the living units.
  std::vector<Vec2> _positions;
  std::vector<HasHP*> _units;
};

}  // namespace vesk
