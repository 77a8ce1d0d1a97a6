#include "game/Scripts/Battle/Runner/TargetFinder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/Node.h"
#include "game/Scripts/Battle/Stage/Castle.h"
#include "game/Scripts/Battle/Units/HasHP.h"
#include "game/Scripts/Battle/Units/Soldier.h"

namespace vesk {
namespace {

/// A slab holds about half the square root of the count: wider, a question looks at more targets in each; narrower,
/// it passes over more slabs. Fewer than this are not worth cutting.
constexpr std::size_t kLeastInSlab = 8;
/// Past so many moves for each target, the order of the last search is no help, and the targets are sorted anew.
constexpr std::size_t kMostMovesPerTarget = 8;

/// How far `value` lies outside `from` to `to`. Rounding keeps it no larger than the distance to any value between.
float Gap(float value, float from, float to) {
  if (value < from) return from - value;
  return value > to ? value - to : 0;
}

}  // namespace

TargetFinder::TargetFinder(const std::vector<Ref<Soldier>>& targetList, const Castle* targetCastle)
    : _castle(targetCastle) {
  _targets.reserve(targetList.size());
  for (const Ref<Soldier>& unit : targetList) {
    if (!unit || unit->IsKilled() || !unit->GetHasHP().IsAlive()) continue;
    const auto number = static_cast<std::uint32_t>(_targets.size());
    _targets.push_back({unit->Position(), number, unit->LaneRank, &unit->GetHasHP(), unit.Get()});
  }
  SortAlongLane();
  CutIntoSlabs();
}

void TargetFinder::SortAlongLane() {
  // A sort from scratch grew as n log n: with 1600 units, it and the sorts across the slabs took 7% of the step.
  PutInLastOrder();
  const auto isBefore = [](const Target& a, const Target& b) { return a.position.x < b.position.x; };
  std::size_t moves = 0;
  for (std::size_t i = 1; i < _targets.size() && moves <= kMostMovesPerTarget * _targets.size(); ++i) {
    const Target target = _targets[i];
    std::size_t place = i;
    for (; place > 0 && isBefore(target, _targets[place - 1]); --place) _targets[place] = _targets[place - 1];
    _targets[place] = target;
    moves += i - place;
  }
  // Where the armies have been shuffled, such as in a first search.
  if (moves > kMostMovesPerTarget * _targets.size()) std::sort(_targets.begin(), _targets.end(), isBefore);
  for (std::uint32_t rank = 0; rank < _targets.size(); ++rank) _targets[rank].unit->LaneRank = rank;
}

void TargetFinder::PutInLastOrder() {
  // Each rank of the last search is given to one target at most; the newcomers, and any that find their rank taken,
  // follow in the list's order.
  constexpr std::uint32_t kEmpty = std::numeric_limits<std::uint32_t>::max();
  const std::size_t count = _targets.size();
  std::vector<std::uint32_t> byRank(count, kEmpty);
  std::vector<std::uint32_t> newcomers;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint32_t rank = _targets[i].rank;
    if (rank < count && byRank[rank] == kEmpty) {
      byRank[rank] = i;
    } else {
      newcomers.push_back(i);
    }
  }
  std::vector<Target> ordered;
  ordered.reserve(count);
  for (const std::uint32_t i : byRank) {
    if (i != kEmpty) ordered.push_back(_targets[i]);
  }
  for (const std::uint32_t i : newcomers) ordered.push_back(_targets[i]);
  _targets = std::move(ordered);
}

void TargetFinder::CutIntoSlabs() {
  const std::size_t count = _targets.size();
  const auto perSlab = std::max(kLeastInSlab, static_cast<std::size_t>(std::sqrt(static_cast<double>(count)) / 2));
  _slabs.reserve(count / perSlab + 1);
  for (std::size_t begin = 0; begin < count; begin += perSlab) {
    const auto first = _targets.begin() + static_cast<std::ptrdiff_t>(begin);
    const auto last = _targets.begin() + static_cast<std::ptrdiff_t>(std::min(begin + perSlab, count));
    const float left = first->position.x;
    const float right = (last - 1)->position.x;
    std::sort(first, last, [](const Target& a, const Target& b) { return a.position.y < b.position.y; });
    _slabs.push_back({{{left, first->position.y}, {right, (last - 1)->position.y}},
                      static_cast<std::uint32_t>(begin),
                      static_cast<std::uint32_t>(last - _targets.begin())});
  }
}

HasHP* TargetFinder::GetNearestTarget(Vec2 myPosition, const HasHP* lastTarget) const {
  HasHP* nearest = _castle && _castle->IsActiveAndEnabled() ? &_castle->HP() : nullptr;
  float least =
      _castle ? (_castle->GetNode().WorldPosition() - myPosition).SquaredLength() : std::numeric_limits<float>::max();
  // A unit ties with the best so far only if the best is a unit that comes later in the list: the castle keeps a tie.
  // The answer is thus the least of all that are looked at, in whatever order.
  const Target* best = nullptr;
  // Nearer than the castle, the last target bounds the search before it is met, and so a tie with it takes any unit.
  bool isBoundOnly = false;
  const auto consider = [&](const Target& target) {
    const Vec2 offset = target.position - myPosition;
    const float squared = offset.SquaredLength();
    if (squared < least || (squared == least && (best ? target.number < best->number : isBoundOnly))) {
      least = squared;
      best = &target;
    }
    return offset;
  };

  // Within a slab, those above and below are at least as far across the lane, and so, once past the least, no nearer.
  const auto search = [&](const Slab& slab) {
    const float along = Gap(myPosition.x, slab.bounds.min.x, slab.bounds.max.x);
    const float alongSquared = along * along;
    const float across = Gap(myPosition.y, slab.bounds.min.y, slab.bounds.max.y);
    if (alongSquared + across * across > least) return;
    const Target* const first = _targets.data() + slab.begin;
    const Target* const last = _targets.data() + slab.end;
    const Target* const middle =
        std::lower_bound(first, last, myPosition.y, [](const Target& t, float y) { return t.position.y < y; });
    for (const Target* target = middle; target != last;) {
      const float y = consider(*target++).y;
      if (alongSquared + y * y > least) break;
    }
    for (const Target* target = middle; target != first;) {
      const float y = consider(*--target).y;
      if (alongSquared + y * y > least) break;
    }
  };
  // Slabs beyond one that lies farther along the lane than the least are farther still.
  const auto isOutOfReach = [&](const Slab& slab) {
    const float along = Gap(myPosition.x, slab.bounds.min.x, slab.bounds.max.x);
    return along * along > least;
  };
  const auto searchAll = [&] {
    const auto middle =
        std::ranges::lower_bound(_slabs, myPosition.x, {}, [](const Slab& slab) { return slab.bounds.max.x; });
    for (auto slab = middle; slab != _slabs.end() && !isOutOfReach(*slab); ++slab) search(*slab);
    for (auto slab = middle; slab != _slabs.begin() && !isOutOfReach(*(slab - 1));) search(*--slab);
  };

  // Where it stands now is where it stood when noted, if it is a target at all: one that is not, or that has moved
  // away since, may leave nothing within the bound, and the search begins again without it.
  const float fromCastle = least;
  if (lastTarget && lastTarget->IsAlive() && !_targets.empty()) {
    const float squared = (lastTarget->GetNode().WorldPosition() - myPosition).SquaredLength();
    if (squared < least) {
      least = squared;
      isBoundOnly = true;
    }
  }
  searchAll();
  if (isBoundOnly && !best) {
    least = fromCastle;
    isBoundOnly = false;
    searchAll();
  }
  return best ? best->hp : nearest;
}

}  // namespace vesk
