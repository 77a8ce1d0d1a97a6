#include "game/SeasonPass/CheckSeasonPass.h"

#include "framework/Architecture/Models/Models.h"
#include "framework/Events/GameEvents.h"
#include "game/Scripts/MasterDatas/Packs/PackDefinition.h"
#include "game/Scripts/Packs/PackDelivery.h"
#include "game/SeasonPass/ModelSeasonPass.h"

namespace vesk {

void CheckSeasonPass::Enabled() {
  GameEvents::OnEvent().Add(this, &CheckSeasonPass::OnEvent);
  PackDelivery::OnPackDelivered().Add(this, &CheckSeasonPass::OnPackDelivered);
}

void CheckSeasonPass::Disabled() {
  GameEvents::OnEvent().Remove(this, &CheckSeasonPass::OnEvent);
  PackDelivery::OnPackDelivered().Remove(this, &CheckSeasonPass::OnPackDelivered);
}

void CheckSeasonPass::OnEvent(const GameEvent& gameEvent) {
  if (gameEvent.Name == EventKind::SPAWN_SOLDIER) GetModel<ModelSeasonPass>().Data.AddCompleteNum(1);
}

// Saved at once, in the frame in which the store forgets the purchase: the pass is neither lost nor given twice.
void CheckSeasonPass::OnPackDelivered(const PackDefinition& pack) {
  if (pack.ItemKind() != IAPItemConsumableKind::SEASON_PASS_1) return;
  auto& model = GetModel<ModelSeasonPass>();
  model.Data.Purchase();
  ModelSeasonPass::SendEvent(ModelSeasonPass::SEASON_PASS_PURCHASED);
  model.Save();
  GameEvents::OnSave().Raise();
}

}  // namespace vesk
