/*
 * Tries the prompts in a fixed order and stops at the first that reports it has started:
 * evolution, skill tutorial, purchase offer, speed boost trial. The conditions rest mostly on the
 * battle count set against remote settings. The purchase offer also carries a callback, which
 * gives the skill tutorial and the speed boost another chance once it closes.
 */
#include "game/Scripts/Screens/Battle/FollowUpPrompts.h"

#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/EventSystem/EventManager.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/UserProperty/ModelUserProperty.h"
#include "game/Scripts/Packs/OneTime/PurchasePop.h"
#include "game/Scripts/Progression/SkillTutorial.h"
#include "game/Scripts/UIs/Shell/References.h"
#include "game/Scripts/UIs/Shell/ScreenNames.h"
#include "game/Scripts/Views/Battle/SpeedUpViewPresenter.h"
#include "game/Scripts/Views/RankUp/UnlockEvolution.h"

namespace vesk {
namespace {

bool IsForceTutorialUpgradeBattleCount() {
  return GameConstant::Get().TutorialFourceUpgrade && ModelUserProperty::GetBattleCount() == 1;
}

bool IsPastCardTabOpening() { return ModelUserProperty::GetBattleCount() > GameConstant::Get().CardOpenBattleCount; }

bool TryFirstEvolution() {
  const bool isCardTabOpening = ModelUserProperty::GetBattleCount() == GameConstant::Get().CardOpenBattleCount;
  // At the very battle that opens the card tab, the evolution prompt holds back.
  if (isCardTabOpening || IsForceTutorialUpgradeBattleCount() || !UnlockEvolution::CanFirstEvolution()) return false;
  UnlockEvolution::EndTutorial();
  Ev::EventManager::TriggerEvent("CanFirstEvolution");
  return true;
}

bool TrySkillTutorial() { return IsPastCardTabOpening() && TryStartSkillTutorial(); }

bool TrySpeedBoostTrial(bool isForcedUpgradeChecked) {
  const bool isOffered = SpeedUpViewPresenter::IsActive() && GameConstant::Get().IsSpeedBoostTry;
  const bool isNew = SpeedUpViewPresenter::IsTry() && !SpeedUpViewPresenter::IsShownPopUp();
  if (!isOffered || !isNew || !IsPastCardTabOpening()) return false;
  if (isForcedUpgradeChecked && IsForceTutorialUpgradeBattleCount()) return false;
  // Marked before opening, so the trial is offered only once.
  SpeedUpViewPresenter::SetShownPopUp();
  PopUpManager::Instance()->Open(PopUpKey::SPEED_BOOST);
  return true;
}

/// Once the one-time pack's offer closes, the prompts that it stood in front of may still come.
void AfterOneTimeOffer() {
  if (PopUpManager::Instance()->HasOpen()) return;
  // From the battle at which the card tab opens, one earlier than the prompts' own test.
  if (ModelUserProperty::GetBattleCount() >= GameConstant::Get().CardOpenBattleCount && TryStartSkillTutorial()) return;
  // False skips the forced-upgrade test, which `StartFollowUpPrompt` asks for by passing true.
  TrySpeedBoostTrial(false);
}

bool TryPurchaseGuidance() { return PurchasePop::Check(AfterOneTimeOffer); }

}  // namespace

void StartFollowUpPrompt() {
  // Switches the tab even when an open pop-up then stops the prompts.
  if (IsForceTutorialUpgradeBattleCount()) References::Instance()->FooterTabs().OnValueChanged(FooterTab::kUpgrade);
  if (PopUpManager::Instance()->HasOpen()) return;
  // The order is the priority, and a true result ends the search so that two prompts never start
  // together.
  for (const auto tryPrompt : {TryFirstEvolution, TrySkillTutorial, TryPurchaseGuidance}) {
    if (tryPrompt()) return;
  }
  TrySpeedBoostTrial(true);
}

}  // namespace vesk
