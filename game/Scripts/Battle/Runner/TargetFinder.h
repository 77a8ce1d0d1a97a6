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

/// Good for as long as none of the targets moves or is hurt. The lane is long and narrow, so the targets are cut along
/// it into slabs of equal counts, each kept in order across the lane. A question goes out from its own slab for as long
/// as a slab can hold anything nearer than the nearest so far, and within one looks only at the targets that could:
/// a step grows with the number of units, even where a front has piled up.
class TargetFinder {
 public:
  /// The castle may be null.
  TargetFinder(const std::vector<Ref<Soldier>>& targetList, const Castle* targetCastle);

  /// The castle wins a tie, and after it the earliest of the list. Null where there is nothing to go for.
  /// `lastTarget` changes nothing in the answer: a unit's target of the frame before is seldom far from its next, and
  /// bounds the search from the start. It may be any unit, or the castle, but not one that has been destroyed.
  HasHP* GetNearestTarget(Vec2 myPosition, const HasHP* lastTarget = nullptr) const;

 private:
  /// A living unit of the list.
  struct Target {
    Vec2 position;
    std::uint32_t number;  ///< Its place among the living, in the list's order.
    std::uint32_t rank;    ///< Along the lane, in the last search of its list.
    HasHP* hp;
    Soldier* unit;
  };

  /// Consecutive along the lane: every target of one lies no farther left than any of the next.
  struct Slab {
    Rect bounds;
    std::uint32_t begin;
    std::uint32_t end;
  };

  /// Sorts the targets along the lane, starting from where the last search put them.
  void SortAlongLane();
  void PutInLastOrder();
  void CutIntoSlabs();

  const Castle* _castle;
  /// Slab by slab, and from bottom to top within each.
  std::vector<Target> _targets;
  /// From left to right.
  std::vector<Slab> _slabs;
};

}  // namespace vesk
