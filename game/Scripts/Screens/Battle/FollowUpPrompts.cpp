#include "game/Scripts/Screens/Battle/FollowUpPrompts.h"

#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/EventSystem/EventManager.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/UserProperty/ModelUserProperty.h"
#include "game/Scripts/Progression/RankUp/UnlockEvolution.h"
#include "game/Scripts/Progression/SkillTutorial.h"
#include "game/Scripts/Screens/References.h"
#include "game/Scripts/Screens/ScreenNames.h"
#include "game/Scripts/UIs/Battle/SpeedUpViewPresenter.h"

namespace vesk {
namespace {

bool IsForceTutorialUpgradeBattleCount() {
  return GameConstant::Get().TutorialFourceUpgrade && ModelUserProperty::GetBattleCount() == 1;
}

bool IsPastCardTabOpening() { return ModelUserProperty::GetBattleCount() > GameConstant::Get().CardOpenBattleCount; }

bool TryFirstEvolution() {
  const bool isCardTabOpening = ModelUserProperty::GetBattleCount() == GameConstant::Get().CardOpenBattleCount;
  if (isCardTabOpening || IsForceTutorialUpgradeBattleCount() || !UnlockEvolution::CanFirstEvolution()) return false;
  UnlockEvolution::EndTutorial();
  Ev::EventManager::TriggerEvent("CanFirstEvolution");
  return true;
}

bool TrySkillTutorial() { return IsPastCardTabOpening() && TryStartSkillTutorial(); }

bool TrySpeedBoostTrial() {
  const bool isOffered = SpeedUpViewPresenter::IsActive() && GameConstant::Get().IsSpeedBoostTry;
  const bool isNew = SpeedUpViewPresenter::IsTry() && !SpeedUpViewPresenter::IsShownPopUp();
  if (!isOffered || !isNew || IsForceTutorialUpgradeBattleCount() || !IsPastCardTabOpening()) return false;
  SpeedUpViewPresenter::SetShownPopUp();
  PopUpManager::Instance()->Open(PopUpKey::SPEED_BOOST);
  return true;
}

}  // namespace

void StartFollowUpPrompt() {
  if (IsForceTutorialUpgradeBattleCount()) References::Instance()->FooterTabs().OnValueChanged(FooterTab::kUpgrade);
  if (PopUpManager::Instance()->HasOpen()) return;
  for (const auto tryPrompt : {TryFirstEvolution, TrySkillTutorial, TrySpeedBoostTrial}) {
    if (tryPrompt()) return;
  }
}

}  // namespace vesk
