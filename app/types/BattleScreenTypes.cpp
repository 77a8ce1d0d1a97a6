/*
 * Registers what the battle screen shows around the fight: the screen with its helpers, the cash,
 * the buttons and progress views, and the pop-ups. The classes of the fight itself go through
 * AddBattleTypes instead.
 */
#include "app/types/Types.h"
#include "engine/assets/TypeRegistry.h"
#include "game/Scripts/Coins/CashClaimManager.h"
#include "game/Scripts/Coins/CashStack.h"
#include "game/Scripts/PopUps/Battle/PopUpBattleResult.h"
#include "game/Scripts/PopUps/Battle/PopUpContinue.h"
#include "game/Scripts/PopUps/Battle/PopUpSpeedBoost.h"
#include "game/Scripts/PopUps/Battle/PopUpTips.h"
#include "game/Scripts/Screens/Battle/BattleAbilities.h"
#include "game/Scripts/Screens/Battle/BattleEnding.h"
#include "game/Scripts/Screens/Battle/BattleSetUp.h"
#include "game/Scripts/Screens/Battle/ScreenBattle.h"
#include "game/Scripts/Views/Battle/AbilityBtnView.h"
#include "game/Scripts/Views/Battle/BattleGoalView.h"
#include "game/Scripts/Views/Battle/BattleProgress.h"
#include "game/Scripts/Views/Battle/PreBattle.h"
#include "game/Scripts/Views/Battle/SpeedUpViewPresenter.h"

namespace vesk {

void AddBattleScreenTypes(TypeRegistry& types) {
  types.Add<ScreenBattle, BattleSetUp, BattleAbilities, BattleEnding>();
  types.Add<CashStack, CashClaimManager>();
  // DoSkillBtnView and HeroBtnView have no headers of their own names; AbilityBtnView.h is
  // included, yet no type called AbilityBtnView is added.
  types.Add<BattleGoalView, BattleProgress, PreBattle, SpeedUpViewPresenter, DoSkillBtnView, HeroBtnView>();
  // The win and lose results are separate types, so a change to one list entry leaves the other
  // registered.
  types.Add<PopUpResultWin, PopUpResultLose, PopUpContinue, PopUpGemShopForContinue, PopUpSpeedBoost, PopUpTips>();
}

}  // namespace vesk
