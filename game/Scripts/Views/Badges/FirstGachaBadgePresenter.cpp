/*
 * Works in two steps that each listen to one signal: first the wallet, until the gems suffice,
 * then the tab group, until the card tab is opened. Each step drops its subscription when it is
 * done. The saved flag then stops later starts before they subscribe to anything.
 */
#include "game/Scripts/Views/Badges/FirstGachaBadgePresenter.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"
#include "framework/Architecture/Models/Models.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "framework/CloudSave/CloudData.h"
#include "framework/CloudSave/Preferences.h"
#include "game/Scripts/UIs/Shell/ScreenNames.h"
#include "game/Scripts/UIs/Tabs/TabGroup.h"

namespace vesk {
namespace {

/// The price of the first draw as it was when the badge was made; it does not follow the tuning.
constexpr double kFirstDrawGems = 100;

}  // namespace

void FirstGachaBadgePresenter::Describe(Fields& f) {
  f("tabGroup", _tabGroup);
  f("badge", _badge);
}

void FirstGachaBadgePresenter::Started() {
  if (Preferences::GetFlag(kSaveKey)) {
    GetNode().SetActive(false);
    return;
  }
  _badge->SetActive(false);
  auto& wallet = GetModel<ModelWalletDouble>();
  wallet.OnValueChanged.Add(this, &FirstGachaBadgePresenter::OnValueChanged);
  const double gems = wallet.GetCount(CurrencyKindDouble::Gem);
  // Feeds the current balance through the handler, so a player who already has the gems sees the
  // badge at once. The subscription must come first, because the handler removes it on success.
  OnValueChanged(CurrencyKindDouble::Gem, gems, gems);
}

void FirstGachaBadgePresenter::OnValueChanged(CurrencyKindDouble kind, double /*before*/, double after) {
  // 99 gems keep waiting and 100 go on. Card tab visits before that do not count, as the tab group
  // is not listened to yet.
  if (kind != CurrencyKindDouble::Gem || after < kFirstDrawGems) return;
  _badge->SetActive(true);
  _tabGroup->OnTabChanged.Add(this, &FirstGachaBadgePresenter::OnTabChanged);
  GetModel<ModelWalletDouble>().OnValueChanged.Remove(this, &FirstGachaBadgePresenter::OnValueChanged);
}

void FirstGachaBadgePresenter::OnTabChanged(int index) {
  if (index != FooterTab::kCard) return;
  _badge->SetActive(false);
  _tabGroup->OnTabChanged.Remove(this, &FirstGachaBadgePresenter::OnTabChanged);
  CloudData::Instance().SavePrefs(kSaveKey, 1);
  _isAlreadyOpen = true;
  GetNode().SetActive(false);
}

}  // namespace vesk
