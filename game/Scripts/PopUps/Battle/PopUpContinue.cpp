/*
 * Sells a continue for gems: opening shows what it adds and its current price, and the button
 * pays, counts the continue and applies. Without enough gems the shop opens instead, and nothing
 * is applied.
 */
#include "game/Scripts/PopUps/Battle/PopUpContinue.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "framework/Localize/Localizer.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "game/Scripts/Models/Counters/ModelContinueCountForBattle.h"

namespace vesk {

void PopUpContinue::Describe(Fields& f) {
  PopUpBase::Describe(f);
  f("spendBtn", _spendBtn);
  f("needAmount", _needAmount);
  f("description", _description);
}

void PopUpContinue::Started() {
  PopUpBase::Started();
  _spendBtn->OnClick.Add(this, &PopUpContinue::Spend);
}

void PopUpContinue::Open(Callback onClose, Callback onApply) {
  Localizer::Localize(*_description, "continue_description", GameConstant::Get().ContinueProductAdd);
  _needAmount->SetText(ToText(GetModel<ModelContinueCountForBattle>().Data.GetGem()));
  PopUpBase::Open(std::move(onClose), std::move(onApply));
}

void PopUpContinue::Spend() {
  auto& wallet = GetModel<ModelWalletDouble>();
  auto& continues = GetModel<ModelContinueCountForBattle>().Data;
  // Read once before `Add`, so the check and the payment use the same price.
  const double price = continues.GetGem();
  // A failed payment returns before the count and `Apply`. This popup is not closed here, so the
  // player can try again.
  if (!wallet.CanUse(CurrencyKindDouble::Gem, price) || !wallet.TryUse(CurrencyKindDouble::Gem, price)) {
    PopUpManager::Instance()->Open(PopUpKey::GEM_SHOP_FOR_CONTINUE);
    return;
  }
  continues.Add();
  Apply();
}

}  // namespace vesk
