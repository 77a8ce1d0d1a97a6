/*
 * Runs three kinds of shop tile. The bonus views look up their pack by kind and write what it
 * gives and for how many days. The daily card tile redraws itself from the shared daily record, on
 * being enabled, on its ticker and after a draw, so the record and not the tile decides whether a
 * claim is left. The gem trade spends from the wallet and then raises an event channel with the
 * amount.
 */
#include "game/Scripts/Shop/ShopTiles.h"

#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Architecture/MasterData.h"
#include "framework/Architecture/Models/Models.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "framework/Events/Channels.h"
#include "framework/Localize/Localizer.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/Util/CountdownText.h"
#include "framework/Util/DTTM.h"
#include "framework/Util/DoubleExtentions.h"
#include "framework/Util/TimeTicker.h"
#include "game/Scripts/MasterDatas/Cards/CardEffectInfo.h"
#include "game/Scripts/MasterDatas/Shared/SharedResources.h"
#include "game/Scripts/Models/Counters/ModelDailyRewardedCount.h"
#include "game/Scripts/Models/Player/BonusStates.h"
#include "game/Scripts/Packs/PackCatalogue.h"
#include "game/Scripts/Progression/Cards/CardGachaManager.h"

namespace vesk {

template <class Model>
void ShopItemBonusStateView<Model>::Describe(Fields& f) {
  f("ItemKind", _itemKind);
  f("effectText", _effectText);
}

// A kind that the catalogue lacks, or that is no limited bonus pack, leaves the text as it was laid out.
template <class Model>
void ShopItemBonusStateView<Model>::SetUP(bool) {
  // The typed lookup yields null for a missing or different kind of pack, and the label is then
  // not touched.
  if (const auto* pack = GetData<PackCatalogue>().GetPack<IAPItemLimitedBonusPack>(_itemKind)) {
    _effectText->SetText(EffectText(pack->Day));
  }
}

std::string ShopItemBonusCashStateView::EffectText(int days) const {
  return Localizer::Localize("bonus_cash", ToText(GameConstant::Get().BonusCashMultiple), days);
}

std::string ShopItemBonusProductStateView::EffectText(int days) const {
  return Localizer::Localize("bonus_product", GameConstant::Get().BonusProductCount, days);
}

// The template's members are defined in this file, so other files can link only against the models
// instantiated here. A further model needs its own line.
template class ShopItemBonusStateView<ModelBonusCashState>;
template class ShopItemBonusStateView<ModelBonusProductState>;

void ShopCardPresenter::Describe(Fields& f) {
  f("key", _key);
  f("button", _button);
  f("canReceiveObj", _canReceiveObj);
  f("cannotReceiveObj", _cannotReceiveObj);
  f("reviveAtTxt", _reviveAtTxt);
  f("priceText", _priceText);
  f("cardImage", _cardImage);
  f("rewardText", _rewardText);
  f("price", _price);
  f("rarity", _rarity);
  f("count", _count);
  f("tickerID", _tickerID);
  // The key is what the daily record files the claim under, so tiles that share a key also share
  // one claim.
  f.Check(!_key.empty(), "a daily tile needs its key");
  // A price of 0 passes, but a count of 0 does not.
  f.Check(_price >= 0 && _count > 0, "a daily tile costs something and gives at least one card");
}

void ShopCardPresenter::Started() {
  _priceText->SetText(ToText(_price));
  _rewardText->SetText(GetData<CardEffectInfo>().GetRarityName(_rarity) + " " + ToText(_count));
  _cardImage->SetSprite(GetData<SharedResources>().GetCardIcon(_rarity));
  _button->OnClick.Add(this, &ShopCardPresenter::Draw);
}

// Refreshes at once, since ticks that came while the tile was disabled were not heard.
void ShopCardPresenter::Enabled() {
  Refresh();
  TimeTicker::OnTick().Add(this, &ShopCardPresenter::OnTick);
}

void ShopCardPresenter::Disabled() { TimeTicker::OnTick().Remove(this, &ShopCardPresenter::OnTick); }

void ShopCardPresenter::OnTick(const IntValueScriptable& id) {
  // All tickers share one signal, so ticks with another ID are skipped.
  if (id.Value == _tickerID->Value) Refresh();
}

void ShopCardPresenter::Refresh() {
  DailyRewardedCountData& daily = GetModel<ModelDailyRewardedCount>().Data;
  const DateTime now = DTTM::Now();
  // The record is brought up to the current day before it is asked, or yesterday's claim could
  // still count.
  daily.CheckDay(now);
  const bool can = daily.CanReceive(_key);
  _button->SetInteractable(can);
  _canReceiveObj->SetActive(can);
  _cannotReceiveObj->SetActive(!can);
  // The wait runs to the midnight after the record's last date. With a last set at 15:00 and a
  // present time of 20:30 the same day, it shows 3 hours 30 minutes.
  if (!can) _reviveAtTxt->SetText(CountdownText::Short(daily.LastSetAt.Date().AddDays(1) - now));
}

void ShopCardPresenter::Draw() {
  DailyRewardedCountData& daily = GetModel<ModelDailyRewardedCount>().Data;
  // Asks the record again at the moment of the tap, as the button shows only what the last refresh
  // found.
  if (!daily.CanReceive(_key)) return;
  // The draw takes the gems only when it gives a card, and saves the two together with the day's claim.
  if (!CardGachaManager::DrawForGems({{_rarity, _count}}, _price, _button->GetNode(),
                                     [&daily, this] { daily.Receive(_key); })) {
    return;
  }
  Refresh();
}

void ShopTileByCoinView::Describe(Fields& f) {
  f("num", _num);
  f("price", _price);
  f("button", _button);
  f.Optional("rewardImage", _rewardImage);
  f("rewardTxt", _rewardTxt);
  f("priceTxt", _priceTxt);
  f.Optional("priceImage", _priceImage);
  f("gameEventDouble", _gameEventDouble);
  f.Check(_num > 0 && _price > 0, "a trade gives something for something");
}

void ShopTileByCoinView::Started() {
  _rewardTxt->SetText(ToBigNumString(_num));
  _priceTxt->SetText(ToBigNumString(_price));
  _button->OnClick.Add(this, &ShopTileByCoinView::Buy);
}

// The spend saves every model as the frame ends, and the channel's listener adds the goods within this one.
void ShopTileByCoinView::Buy() {
  // The channel is raised only after the spend succeeds. With a price of 50 and an amount of 1000,
  // a refused spend of 50 raises nothing.
  if (GetModel<ModelWalletDouble>().TryUse(CurrencyKindDouble::Gem, _price)) _gameEventDouble->Raise(_num);
}

}  // namespace vesk
