/*
 * Raises the skill tutorial's event once story progress, rank, potions and an empty skill
 * collection all allow it; nothing is recorded here, so it can be raised again until a skill is
 * owned.
 */
#include "game/Scripts/Progression/SkillTutorial.h"

#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "framework/EventSystem/EventManager.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "game/Scripts/Models/Collection/ModelOwnedSkills.h"
#include "game/Scripts/PlayMode/PlayModeManager.h"

namespace vesk {

bool TryStartSkillTutorial() {
  const GameConstant& tuning = GameConstant::Get();
  // One is added to both stored values before the comparison, so a need of 3 is met at a stored 2.
  const bool isReached = PlayModeManager::GetLevelOfStageData().Timeline + 1 >= tuning.NeedStoryToUnlockSkillTab &&
                         PlayModeManager::GetPlayerDeckData().SoldierGrade + 1 >= tuning.NeedRankToUnlockSkillTab;
  const bool canBuy = GetModel<ModelWalletDouble>().GetCount(CurrencyKindDouble::Potion) > tuning.NeedPotionToBuySkill;
  const bool ownsNone = GetModel<ModelOwnedSkills>().Data.Owneds.empty();
  if (!(isReached && canBuy && ownsNone)) return false;
  Ev::EventManager::TriggerEvent("SkillTutorial");
  return true;
}

}  // namespace vesk
