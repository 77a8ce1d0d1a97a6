#include "game/Scripts/Battle/Runner/TargetFinder.h"

#include <algorithm>
#include <limits>

#include "engine/scene/Node.h"
#include "game/Scripts/Battle/Stage/Castle.h"
#include "game/Scripts/Battle/Units/HasHP.h"
#include "game/Scripts/Battle/Units/Soldier.h"

namespace vesk {

TargetFinder::TargetFinder(const std::vector<Ref<Soldier>>& targetList, const Castle* targetCastle)
    : _castle(targetCastle) {
  _targets.reserve(targetList.size());
  for (const Ref<Soldier>& unit : targetList) {
    if (!unit || unit->IsKilled() || !unit->GetHasHP().IsAlive()) continue;
    _targets.push_back({unit->Position(), static_cast<std::uint32_t>(_targets.size()), &unit->GetHasHP()});
  }
  std::ranges::sort(_targets, {}, [](const Target& target) { return target.position.x; });
}

HasHP* TargetFinder::GetNearestTarget(Vec2 myPosition) const {
  HasHP* nearest = _castle && _castle->IsActiveAndEnabled() ? &_castle->HP() : nullptr;
  float least =
      _castle ? (_castle->GetNode().WorldPosition() - myPosition).SquaredLength() : std::numeric_limits<float>::max();
  // A unit ties with the best so far only if the best is a unit that comes later in the list: the castle keeps a tie.
  const Target* best = nullptr;
  const auto consider = [&](const Target& target) {
    const Vec2 offset = target.position - myPosition;
    const float squared = offset.SquaredLength();
    if (squared < least || (squared == least && best && target.number < best->number)) {
      least = squared;
      best = &target;
    }
    // Those beyond are at least as far along the lane, and so no nearer.
    return offset.x * offset.x <= least;
  };
  const auto middle =
      std::ranges::lower_bound(_targets, myPosition.x, {}, [](const Target& t) { return t.position.x; });
  for (auto target = middle; target != _targets.end() && consider(*target); ++target) {
  }
  for (auto target = middle; target != _targets.begin() && consider(*(target - 1)); --target) {
  }
  return best ? best->hp : nearest;
}

}  // namespace vesk
