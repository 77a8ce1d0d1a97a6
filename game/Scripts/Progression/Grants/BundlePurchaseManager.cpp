/*
 * Waits for delivered packs and grants those that are bundles. Currencies are announced on their
 * event channels, while items go straight into the inventory and cards through the card draw. The
 * wallet and the inventory are saved at the end, once everything has been handed out.
 */
#include "game/Scripts/Progression/Grants/BundlePurchaseManager.h"

#include <array>
#include <utility>

#include "engine/assets/Fields.h"
#include "engine/core/DateTime.h"
#include "framework/Architecture/Models/Models.h"
#include "framework/Architecture/Models/Wallet/ModelInventory.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "framework/Events/Channels.h"
#include "framework/Events/GameEvents.h"
#include "game/Scripts/MasterDatas/Packs/PackDefinition.h"
#include "game/Scripts/Models/Player/BonusStates.h"
#include "game/Scripts/Packs/PackDelivery.h"
#include "game/Scripts/Progression/Cards/CardGachaManager.h"

namespace vesk {

void BundlePurchaseManager::Describe(Fields& f) {
  f("onGemClaimed", _onGemClaimed);
  f("onCashClaimed", _onCashClaimed);
  f("onRaceCashClaimed", _onRaceCashClaimed);
  f("onEventCashClaimed", _onEventCashClaimed);
  f("onPotionClaimed", _onPotionClaimed);
  f("onRuneCashClaimed", _onRuneCashClaimed);
}

void BundlePurchaseManager::Started() {
  PackDelivery::OnPackDelivered().Add(this, &BundlePurchaseManager::OnPackDelivered);
}

void BundlePurchaseManager::OnPackDelivered(const PackDefinition& pack) {
  // Packs of any other type are passed over here.
  if (const auto* bundle = dynamic_cast<const IAPItemBundle*>(&pack)) OnPuchaseIAPItemBundle(*bundle);
}

void BundlePurchaseManager::OnPuchaseIAPItemBundle(const IAPItemBundle& bundle) {
  using enum CurrencyKindDouble;
  // Pairs each currency with the channel that announces it; RunePotion goes out on the rune cash
  // channel. A currency without a row here is not granted by this method, and a new row also needs
  // the array's size raised.
  const std::array<std::pair<CurrencyKindDouble, GameEventDouble*>, 6> channels{{
      {Gem, _onGemClaimed.Get()},
      {Cash, _onCashClaimed.Get()},
      {RaceCash, _onRaceCashClaimed.Get()},
      {EventCash, _onEventCashClaimed.Get()},
      {Potion, _onPotionClaimed.Get()},
      {RunePotion, _onRuneCashClaimed.Get()},
  }};
  for (const auto& [kind, channel] : channels) {
    const double amount = bundle.GetCurrencyAmount(kind);
    // Raised only for a real amount, so that listeners do not react to a claim of nothing.
    if (amount > 0) channel->Raise(amount);
  }

  auto& inventory = GetModel<ModelInventory>();
  // As with the currencies, an item kind missing from this list is not granted here, even if the
  // bundle holds it.
  for (const InventoryItemKind kind :
       {InventoryItemKind::AdSkipTicket, InventoryItemKind::DungeonRushKey, InventoryItemKind::DungeonBossKey,
        InventoryItemKind::DungeonLegendKey, InventoryItemKind::DungeonDailyKey}) {
    const int count = bundle.GetInventoryItemAmount(kind);
    if (count > 0) inventory.Add(kind, count);
  }

  // Every entry is drawn, and all that is drawn shows in one result.
  if (!bundle.CardAmounts.empty()) CardGachaManager::DrawCards(bundle.CardAmounts);

  // The bonus states are saved here too, so that a purchase never reaches the disk without its hours.
  if (bundle.BonusCashHour > 0) {
    auto& cash = GetModel<ModelBonusCashState>();
    cash.Data.AddLimit(TimeSpan::FromHours(bundle.BonusCashHour));
    cash.Save();
  }
  if (bundle.BonusProductHour > 0) {
    auto& product = GetModel<ModelBonusProductState>();
    product.Data.AddLimit(TimeSpan::FromHours(bundle.BonusProductHour));
    product.Save();
  }

  // Saved after the channels were raised, so that whatever their listeners put into the wallet
  // during the raise is written too.
  GetModel<ModelWalletDouble>().Save();
  inventory.Save();
  // Comes last, so that listeners find the whole bundle granted.
  GameEvents::OnSave().Raise();
}

}  // namespace vesk
