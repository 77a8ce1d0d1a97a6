/*
 * Hands the amount of a delivered gem pack to a channel instead of adding it to the wallet itself,
 * then saves the wallet.
 */
#include "game/Scripts/Packs/Grants/ShopGemPurchaseManager.h"

#include "engine/assets/Fields.h"
#include "framework/Architecture/Models/Models.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "framework/Events/Channels.h"
#include "framework/Events/GameEvents.h"
#include "game/Scripts/MasterDatas/Packs/PackDefinition.h"
#include "game/Scripts/Packs/PackDelivery.h"

namespace vesk {

void ShopGemPurchaseManager::Describe(Fields& f) { f("onGemClaimed", _onGemClaimed); }

void ShopGemPurchaseManager::Started() {
  PackDelivery::OnPackDelivered().Add(this, &ShopGemPurchaseManager::OnPackDelivered);
}

void ShopGemPurchaseManager::OnPackDelivered(const PackDefinition& pack) {
  const auto* gems = dynamic_cast<const IAPItemGemPack*>(&pack);
  if (!gems) return;
  // Raised before the save: the wallet's save can hold these gems only if a listener has added
  // them by then.
  _onGemClaimed->Raise(gems->Amount);
  GetModel<ModelWalletDouble>().Save();
  GameEvents::OnSave().Raise();
}

}  // namespace vesk
