#include "game/CloudSave/LoginButton.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "framework/CloudSave/CloudSaveManager.h"
#include "framework/CloudSave/Preferences.h"
#include "framework/UI/CashStackView.h"
#include "game/CloudSave/CloudLoad.h"
#include "game/Scripts/Screens/References.h"

namespace vesk {
namespace {

constexpr double kSecondsBetweenTaps = 10;

}  // namespace

void LoginButton::Describe(Fields& f) {
  f("googleObj", _googleObj);
  f("appleObj", _appleObj);
  f("button", _button);
  f("touchBlocker", _touchBlocker);
  f("cashStackViewCoin", _cashStackViewCoin);
  f("cashStackViewGem", _cashStackViewGem);
}

void LoginButton::Woke() { _button->OnClick.Add(this, &LoginButton::OnTap); }

void LoginButton::Enabled() {
  _googleObj->SetActive(true);
  _appleObj->SetActive(false);
  if (CloudSaveManager::IsAutoLogin()) _button->GetNode().SetActive(false);
}

void LoginButton::OnTap() {
  if (_preTouchTime != 0 && Time::Now() <= _preTouchTime + kSecondsBetweenTaps) return;
  _preTouchTime = Time::Now();
  _touchBlocker->SetActive(true);
  CloudSaveManager::Instance()->SignIn([self = Ref(this)](bool success) {
    // Set whatever became of the button: from the sign-in on, only this flag keeps the device's state off the cloud's.
    if (success) Preferences::SetInt(CloudSaveManager::CLOUD_LOAD, 1);
    if (self) self->OnSignedIn(success);
  });
}

void LoginButton::OnSignedIn(bool success) {
  if (!success) return _touchBlocker->SetActive(false);
  const auto refresh = [self = Ref(this)] {
    if (self) self->OnLoginButton();
  };
  const auto unblock = [blocker = _touchBlocker] {
    if (blocker) blocker->SetActive(false);
  };
  CloudLoad::Instance()->Login(refresh, unblock);
}

void LoginButton::OnLoginButton() {
  PopUpManager::Instance()->Close(PopUpKey::SETTING);
  // Away and back, so that the screens are set up anew from the restored models.
  if (const auto references = References::Instance()) {
    references->FooterTabs().OnValueChanged(FooterTab::kUpgrade);
    references->FooterTabs().OnValueChanged(FooterTab::kBattle);
  }

  auto& wallet = GetModel<ModelWalletDouble>();
  const double cash = wallet.GetCount(CurrencyKindDouble::Cash);
  const double gems = wallet.GetCount(CurrencyKindDouble::Gem);
  _cashStackViewCoin->SetCash(cash);
  _cashStackViewGem->SetCash(gems);
  wallet.OnValueChanged.Raise(CurrencyKindDouble::Cash, 0, cash);
  wallet.OnValueChanged.Raise(CurrencyKindDouble::Gem, 0, gems);

  _touchBlocker->SetActive(false);
}

}  // namespace vesk
