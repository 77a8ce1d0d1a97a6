#include "game/Scripts/Battle/Runner/TargetFinder.h"

#include <limits>

#include "engine/scene/Node.h"
#include "game/Scripts/Battle/Stage/Castle.h"
#include "game/Scripts/Battle/Units/HasHP.h"
#include "game/Scripts/Battle/Units/Soldier.h"

namespace vesk {

TargetFinder::TargetFinder(const std::vector<Ref<Soldier>>& targetList, const Castle* targetCastle)
    : _castle(targetCastle) {
  _positions.reserve(targetList.size());
  _units.reserve(targetList.size());
  for (const Ref<Soldier>& unit : targetList) {
    if (!unit || unit->IsKilled() || !unit->GetHasHP().IsAlive()) continue;
    _positions.push_back(unit->Position());
    _units.push_back(&unit->GetHasHP());
  }
}

HasHP* TargetFinder::GetNearestTarget(Vec2 myPosition) const {
  HasHP* nearest = _castle && _castle->IsActiveAndEnabled() ? &_castle->HP() : nullptr;
  float least =
      _castle ? (_castle->GetNode().WorldPosition() - myPosition).SquaredLength() : std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < _positions.size(); ++i) {
    const float squared = (_positions[i] - myPosition).SquaredLength();
    if (squared < least) [[unlikely]] {
      least = squared;
      nearest = _units[i];
    }
  }
  return nearest;
}

}  // namespace vesk
