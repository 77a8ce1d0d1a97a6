/*
 * Turns a delivered limited bonus pack into extra time on a bonus state. Both managers run this
 * one template and differ in the model they extend and in the packs listed for them. Each hears
 * every delivery from its start on and ignores packs that it does not list.
 */
#include "game/Scripts/Packs/Grants/BonusStateManagers.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "framework/Architecture/Models/Models.h"
#include "framework/Events/GameEvents.h"
#include "game/Scripts/MasterDatas/Packs/PackDefinition.h"
#include "game/Scripts/Models/Player/BonusStates.h"
#include "game/Scripts/Packs/PackDelivery.h"

namespace vesk {

template <class Self, class Model>
void BonusStateManager<Self, Model>::Describe(Fields& f) {
  f("LimitedPacks", LimitedPacks);
}

template <class Self, class Model>
void BonusStateManager<Self, Model>::Started() {
  PackDelivery::OnPackDelivered().Add(this, &BonusStateManager::OnPackDelivered);
}

template <class Self, class Model>
void BonusStateManager<Self, Model>::OnPackDelivered(const PackDefinition& pack) {
  const auto* limited = dynamic_cast<const IAPItemLimitedBonusPack*>(&pack);
  if (!limited) return;
  // Matched by kind, not by address; empty slots in the list are skipped.
  const bool isListed = std::ranges::any_of(LimitedPacks, [limited](const Ref<IAPItemLimitedBonusPack>& listed) {
    return listed && listed->ItemKind() == limited->ItemKind();
  });
  if (!isListed) return;
  auto& state = GetModel<Model>();
  // Days and hours add up: Day 1 with Hour 12 adds 36 hours.
  state.Data.AddLimit(TimeSpan::FromDays(limited->Day) + TimeSpan::FromHours(limited->Hour));
  // Saved with the delivery, in its frame, so that a paid pack never reaches the disk without its hours.
  state.Save();
  GameEvents::OnSave().Raise();
}

// The template bodies are in this file, so each manager needs its instantiation here to link.
template class BonusStateManager<BonusCashStateManager, ModelBonusCashState>;
template class BonusStateManager<BonusProductStateManager, ModelBonusProductState>;

}  // namespace vesk
