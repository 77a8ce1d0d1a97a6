#include "game/Scripts/Screens/Battle/FollowUpPrompts.h"

#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "framework/EventSystem/EventManager.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/UserProperty/ModelUserProperty.h"
#include "game/Scripts/Battle/Stage/StageReferrence.h"
#include "game/Scripts/Models/Collection/ModelOwnedSkills.h"
#include "game/Scripts/Models/Progress/ModelLevelOfStage.h"
#include "game/Scripts/Models/Progress/ModelPlayerDeck.h"
#include "game/Scripts/PlayMode/PlayModeManager.h"
#include "game/Scripts/Screens/References.h"
#include "game/Scripts/Screens/ScreenNames.h"
#include "game/Scripts/UIs/Battle/SpeedUpViewPresenter.h"

namespace vesk {
namespace {

bool IsForceTutorialUpgradeBattleCount() {
  return GameConstant::Get().TutorialFourceUpgrade && ModelUserProperty::GetBattleCount() == 1;
}

bool IsPastCardTabOpening() { return ModelUserProperty::GetBattleCount() > GameConstant::Get().CardOpenBattleCount; }

bool TrySkillTutorial() {
  const GameConstant& tuning = GameConstant::Get();
  const bool isReached = PlayModeManager::GetLevelOfStageData().Timeline + 1 >= tuning.NeedStoryToUnlockSkillTab &&
                         PlayModeManager::GetPlayerDeckData().SoldierGrade + 1 >= tuning.NeedRankToUnlockSkillTab;
  const bool canBuy = GetModel<ModelWalletDouble>().GetCount(CurrencyKindDouble::Potion) > tuning.NeedPotionToBuySkill;
  const bool ownsNone = GetModel<ModelOwnedSkills>().Data.Owneds.empty();
  if (!(IsPastCardTabOpening() && isReached && canBuy && ownsNone)) return false;
  Ev::EventManager::TriggerEvent("SkillTutorial");
  return true;
}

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
  for (const auto tryPrompt : {TrySkillTutorial, TrySpeedBoostTrial}) {
    if (tryPrompt()) return;
  }
}

}  // namespace vesk
