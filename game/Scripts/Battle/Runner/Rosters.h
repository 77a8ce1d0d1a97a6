/// Walking the stage's lists. A step may add to the list that is being walked, or empty it.
#pragma once

#include "game/Scripts/Battle/Stage/StageReferrence.h"
#include "game/Scripts/Battle/Units/Soldier.h"

namespace vesk {

/// Drops the units that have been killed, and calls `step` with each of the others. Both passes ask for the memory of
/// the units a few places on, as a crowd lies all over the heap.
template <class Step>
void StepSoldiers(SoldierList& units, Step step) {
  constexpr std::size_t kSelvesAhead = 8;
  constexpr std::size_t kNodesAhead = 3;
  constexpr std::size_t kPartsAhead = 3;
  const auto ahead = [&units](std::size_t i) { return i < units.size() ? units[i].Get() : nullptr; };
  std::size_t kept = 0;
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (i + kSelvesAhead < units.size()) units[i + kSelvesAhead].Prefetch(sizeof(Soldier));
    if (const Soldier* later = ahead(i + kNodesAhead)) later->PrefetchNode();
    if (!units[i] || units[i]->IsKilled()) continue;
    if (kept != i) units[kept] = std::move(units[i]);
    ++kept;
  }
  units.resize(kept);
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (const Soldier* later = ahead(i + kPartsAhead)) later->PrefetchParts();
    step(*units[i]);
  }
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
