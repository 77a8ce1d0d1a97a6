/*
 * Fills the rows of a pack view from the bundle that `PackCatalogue` holds for a kind. `Started`
 * calls `Init` with the stored `ItemKind`, and a later `Init` with another bundle's kind shows or
 * hides the currency, item and card rows afresh. The loops run over the view's own rows, so goods
 * without a row here do not appear.
 */
#include "game/Scripts/Packs/BundlePackViewPresenter.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "framework/Architecture/MasterData.h"
#include "framework/Localize/Localizer.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/Util/DoubleExtentions.h"
#include "game/Scripts/MasterDatas/Cards/CardEffectInfo.h"
#include "game/Scripts/MasterDatas/Shared/SharedResources.h"
#include "game/Scripts/Packs/PackCatalogue.h"
#include "game/Scripts/UIs/Widgets/IconTextView.h"

namespace vesk {

void BundlePackViewPresenter::Describe(Fields& f) {
  f("ItemKind", ItemKind);
  f("iconTextsCurrency", _iconTextsCurrency);
  f("iconTextsInventory", _iconTextsInventory);
  f("iconTextsCard", _iconTextsCard);
  // A view may lack either bonus row, so `ShowBonuses` tests both before use.
  f.Optional("iconTextBonusCash", _iconTextBonusCash);
  f.Optional("iconTextBonusProduct", _iconTextBonusProduct);
}

void BundlePackViewPresenter::Init(IAPItemConsumableKind kind) {
  // Kept even if no bundle is found. An `Init` made before `Started` also lasts, because `Started`
  // passes this same kind on.
  ItemKind = kind;
  const auto* bundle = GetData<PackCatalogue>().GetPack<IAPItemBundle>(kind);
  if (!bundle) return;
  ShowCurrencies(*bundle);
  ShowInventoryItems(*bundle);
  ShowCards(*bundle);
  ShowBonuses(*bundle);
}

void BundlePackViewPresenter::ShowCurrencies(const IAPItemBundle& bundle) const {
  for (const auto& [kind, row] : _iconTextsCurrency) {
    const double amount = bundle.GetCurrencyAmount(kind);
    if (amount > 0) {
      row->SetText(ToBigNumString(amount));
      row->SetIcon(GetData<SharedResources>().GetCurrencyKindDoubleSprite(kind));
    }
    // Set in both cases, so a row hidden for one bundle comes back for the next that has the
    // goods.
    row->GetNode().SetActive(amount > 0);
  }
}

void BundlePackViewPresenter::ShowInventoryItems(const IAPItemBundle& bundle) const {
  for (const auto& [kind, row] : _iconTextsInventory) {
    const int count = bundle.GetInventoryItemAmount(kind);
    if (count > 0) {
      row->SetText(ToText(count));
      row->SetIcon(GetData<SharedResources>().GetInventoryItemKindSprite(kind));
    }
    row->GetNode().SetActive(count > 0);
  }
}

void BundlePackViewPresenter::ShowCards(const IAPItemBundle& bundle) const {
  for (const auto& [rarity, row] : _iconTextsCard) {
    const auto entry = std::ranges::find(bundle.CardAmounts, rarity, &CardAmountKeyValue::Key);
    // Being listed decides here, not the amount: an entry of 0 would still show, unlike in the two
    // methods above. If a rarity were listed twice, the first entry would count.
    const bool isListed = entry != bundle.CardAmounts.end();
    if (isListed) {
      row->SetText(Format("{0} {1}", GetData<CardEffectInfo>().GetRarityName(rarity), entry->Value));
      row->SetIcon(GetData<SharedResources>().GetCardIcon(rarity));
    }
    row->GetNode().SetActive(isListed);
  }
}

void BundlePackViewPresenter::ShowBonuses(const IAPItemBundle& bundle) const {
  const auto& tuning = GameConstant::Get();
  if (_iconTextBonusCash && bundle.BonusCashHour > 0) {
    // A multiple of 2 for 4 hours reads "x2(4h)".
    _iconTextBonusCash->SetText(Format("x{0}({1}h)", tuning.BonusCashMultiple, bundle.BonusCashHour));
  }
  if (_iconTextBonusProduct && bundle.BonusProductHour > 0) {
    _iconTextBonusProduct->SetText(
        Localizer::Localize("pack_bonus_energy", tuning.BonusProductCount, bundle.BonusProductHour));
  }
}

}  // namespace vesk
