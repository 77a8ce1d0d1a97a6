#include "game/CloudSave/LoginButton.h"

#include <utility>

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "framework/CloudSave/CloudSaveManager.h"
#include "framework/CloudSave/Preferences.h"
#include "framework/Localize/Localizer.h"
#include "framework/UI/CashStackView.h"
#include "game/CloudSave/CloudLoad.h"
#include "game/Scripts/UIs/Shell/References.h"

namespace vesk {
namespace {

constexpr double kSecondsBetweenTaps = 10;
/// A service that never answers must not keep the player from the game.
constexpr float kLongestBlockSeconds = 10;

}  // namespace

void LoginButton::Describe(Fields& f) {
  f("googleObj", _googleObj);
  f("appleObj", _appleObj);
  f("button", _button);
  f("touchBlocker", _touchBlocker);
  f("cashStackViewCoin", _cashStackViewCoin);
  f("cashStackViewGem", _cashStackViewGem);
  f.Optional("signedInView", _signedInView);
  f.Optional("hint", _hint);
  f.Optional("offerText", _offerText);
  f.Optional("inBattleText", _inBattleText);
  f.Optional("failedText", _failedText);
  f.Optional("signedInText", _signedInText);
}

void LoginButton::Woke() { _button->OnClick.Add(this, &LoginButton::OnTap); }

void LoginButton::Enabled() {
  _googleObj->SetActive(true);
  _appleObj->SetActive(false);
  _hasFailed = false;
  ShowState();
}

void LoginButton::ShowState() {
  const bool isSignedIn = CloudSaveManager::IsAutoLogin();
  const bool isResting = _preTouchTime != 0 && Time::Now() <= _preTouchTime + kSecondsBetweenTaps;
  _button->GetNode().SetActive(!isSignedIn);
  // A restore waits for the battle's end, which a player behind the touch blocker could never bring about.
  _button->SetInteractable(!isResting && !References::IsBattleUnderWay());
  if (_signedInView) _signedInView->SetActive(isSignedIn);

  const TextKey& text = HintText();
  if (_hint && std::exchange(_shownText, &text) != &text) Localizer::Localize(*_hint, text);
}

const TextKey& LoginButton::HintText() const {
  if (CloudSaveManager::IsAutoLogin()) return CloudSaveManager::IsCloudLoadWait() ? _offerText : _signedInText;
  if (References::IsBattleUnderWay()) return _inBattleText;
  return _hasFailed ? _failedText : _offerText;
}

Routine LoginButton::BlockTouches() {
  _touchBlocker->SetActive(true);
  co_await Seconds{kLongestBlockSeconds};
  _touchBlocker->SetActive(false);
  _hasFailed = true;
}

void LoginButton::OnTap() {
  _preTouchTime = Time::Now();
  _hasFailed = false;
  ShowState();
  _blocking.Stop();
  _blocking = Run(BlockTouches());
  CloudSaveManager::Instance()->SignIn([self = Ref(this)](bool success) {
    // Set whatever became of the button: from the sign-in on, only this flag keeps the device's state off the cloud's.
    if (success) Preferences::SetInt(CloudSaveManager::CLOUD_LOAD, 1);
    if (self) self->OnSignedIn(success);
  });
}

void LoginButton::OnSignedIn(bool success) {
  _hasFailed = !success;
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
  // Away and back, so that the screens are set up anew from the restored models. That would end a battle begun while
  // a slow push was awaited.
  if (const auto references = References::Instance(); references && !References::IsBattleUnderWay()) {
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
