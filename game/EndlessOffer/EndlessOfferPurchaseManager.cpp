#include "game/EndlessOffer/EndlessOfferPurchaseManager.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "framework/Architecture/Models/Models.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "framework/Events/GameEvents.h"
#include "game/EndlessOffer/EndlessOfferData.h"
#include "game/EndlessOffer/ModelEndlessOffer.h"
#include "game/Scripts/MasterDatas/Packs/PackDefinition.h"
#include "game/Scripts/Packs/PackDelivery.h"

namespace vesk {
namespace {

struct BoughtSignal {
  Signal<> onStepBought;
};

bool IsOfferPack(IAPItemConsumableKind kind) {
  return kind >= IAPItemConsumableKind::ENDLESS_OFFER_1 && kind <= IAPItemConsumableKind::ENDLESS_OFFER_4;
}

}  // namespace

Signal<>& EndlessOfferPurchaseManager::OnStepBought() { return PerRun<BoughtSignal>().onStepBought; }

void EndlessOfferPurchaseManager::TakeFirstStep() {
  ModelEndlessOffer& model = GetModel<ModelEndlessOffer>();
  Pay(model.GetRewardData(model.ReciveCnt()));
  model.AddReciveCnt();
  // The step's count is written at once; the goods reach the disk in the same commit.
  GetModel<ModelWalletDouble>().Save();
  model.Save();
  GameEvents::OnSave().Raise();
}

void EndlessOfferPurchaseManager::Pay(const EndlessOfferRewardData& step) {
  auto& wallet = GetModel<ModelWalletDouble>();
  for (const ItemCountData& item : step.ItemDataList) wallet.Add(item.ItemType, item.Count);
}

void EndlessOfferPurchaseManager::Started() {
  PackDelivery::OnPackDelivered().Add(this, &EndlessOfferPurchaseManager::OnPackDelivered);
}

// Each paid step is sold as a pack of its own, so the pack names the step that was paid for. That step may no longer
// be the one offered: the purchase may come from a cycle that has ended, or from a second purchase of a step that the
// first has taken. Then its goods are paid, and the ladder of the running cycle stays where it is.
void EndlessOfferPurchaseManager::OnPackDelivered(const PackDefinition& pack) {
  if (!IsOfferPack(pack.ItemKind())) return;
  ModelEndlessOffer& model = GetModel<ModelEndlessOffer>();
  const EndlessOfferRewardData& offered = model.GetRewardData(model.ReciveCnt());
  if (offered.IsPurchase && offered.Type == pack.ItemKind()) {
    TakeFirstStep();
    OnStepBought().Raise();
    return;
  }
  const EndlessOfferRewardData* bought = model.GetRewardDataList().FindPaidStep(pack.ItemKind());
  if (!bought) {
    LogWarning("An endless offer pack was delivered that no step of the ladder sells: " + pack.Id());
    return;
  }
  Pay(*bought);
  GetModel<ModelWalletDouble>().Save();
  GameEvents::OnSave().Raise();
}

}  // namespace vesk
