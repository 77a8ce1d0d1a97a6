/*
 * Registers the login classes declared under game/LoginReward, whose six names also appear in
 * AddLoginBonusTypes.
 */
#include "app/types/Types.h"
#include "engine/assets/TypeRegistry.h"
#include "game/LoginReward/CheckLoginBonus.h"
#include "game/LoginReward/LoginBonusItem.h"
#include "game/LoginReward/LoginRewards.h"
#include "game/LoginReward/PopUpLoginBonus.h"
#include "game/LoginReward/TimeLimitChecker.h"

namespace vesk {

// An edit to one of the two lists does not touch the other.
void AddLoginRewardTypes(TypeRegistry& types) {
  types.Add<CheckLoginBonus, TimeLimitChecker, PopUpLoginBonus, LoginBonusItem>();
  types.Add<RewardList, RewardScriptable>();
}

}  // namespace vesk
