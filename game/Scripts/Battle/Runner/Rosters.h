/// Walking the stage's lists. A step may add to the list that is being walked, or empty it.
#pragma once

#include "game/Scripts/Battle/Stage/StageReferrence.h"
#include "game/Scripts/Battle/Units/Soldier.h"

namespace vesk {

/// Drops the units that have been killed, and calls `step` with each of the others.
template <class Step>
void StepSoldiers(SoldierList& units, Step step) {
  std::erase_if(units, [](const Ref<Soldier>& unit) { return !unit || unit->IsKilled(); });
  for (std::size_t i = 0; i < units.size(); ++i) step(*units[i]);
}

/// Steps the objects in order for as long as `goesOn` holds, and drops those that have been killed.
template <class Condition>
void StepUpdates(std::vector<UpdateRef>& updates, float deltaTime, Condition goesOn) {
  std::erase_if(updates, [](const UpdateRef& update) { return update.IsGone(); });
  for (std::size_t i = 0; i < updates.size() && goesOn(); ++i) updates[i].UPD(deltaTime);
}

/// A beaten side leaves the field in a puff.
inline void Disband(SoldierList& units) {
  const Ref<StageReferrence> stage = StageReferrence::Instance();
  StepSoldiers(units, [&](Soldier& unit) {
    stage->Place(stage->DeadParticle, unit.Figure().WorldPosition());
    unit.Delete();
  });
  units.clear();
}

}  // namespace vesk
