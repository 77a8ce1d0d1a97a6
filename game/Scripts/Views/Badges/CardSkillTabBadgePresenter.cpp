/*
 * Judges the potion balance at the start and on each potion change, and shows or hides the dot to
 * match. The tab's click is listened to only while the dot is up; a tap hides it until the next
 * potion change judges the balance again.
 */
#include "game/Scripts/Views/Badges/CardSkillTabBadgePresenter.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"
#include "framework/Architecture/Models/Models.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "game/Scripts/UIs/Tabs/TabCell.h"

namespace vesk {

void CardSkillTabBadgePresenter::Describe(Fields& f) {
  f("badge", _badge);
  f("tabCell", _tabCell);
}

void CardSkillTabBadgePresenter::Started() {
  GetModel<ModelWalletDouble>().OnValueChanged.Add(this, [this](CurrencyKindDouble kind, double, double) {
    if (kind == CurrencyKindDouble::Potion) Refresh();
  });
  Refresh();
}

// More than the price, where the footer's badge asks for as much as the price.
void CardSkillTabBadgePresenter::Refresh() {
  // At a price of 10, 10 potions show nothing and 11 show the dot.
  Show(GetModel<ModelWalletDouble>().GetCount(CurrencyKindDouble::Potion) > GameConstant::Get().NeedPotionToBuySkill);
}

void CardSkillTabBadgePresenter::Show(bool show) {
  _badge->SetActive(show);
  // Without this check, repeated calls with the same state would add the click handler again.
  if (show == _isListening) return;
  _isListening = show;
  if (show) {
    _tabCell->OnClick.Add(this, &CardSkillTabBadgePresenter::OnClick);
  } else {
    _tabCell->OnClick.Remove(this, &CardSkillTabBadgePresenter::OnClick);
  }
}

}  // namespace vesk
