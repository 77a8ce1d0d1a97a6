/*
 * Registers the login bonus classes declared under game/Scripts/LoginBonus. AddLoginRewardTypes
 * lists the same six names from another folder.
 */
#include "app/types/Types.h"
#include "engine/assets/TypeRegistry.h"
#include "game/Scripts/LoginBonus/CheckLoginBonus.h"
#include "game/Scripts/LoginBonus/LoginBonusItem.h"
#include "game/Scripts/LoginBonus/LoginRewards.h"
#include "game/Scripts/LoginBonus/PopUpLoginBonus.h"
#include "game/Scripts/LoginBonus/TimeLimitChecker.h"

namespace vesk {

// The include paths, not the names, tell which classes these are.
void AddLoginBonusTypes(TypeRegistry& types) {
  types.Add<CheckLoginBonus, TimeLimitChecker, PopUpLoginBonus, LoginBonusItem>();
  types.Add<RewardList, RewardScriptable>();
}

}  // namespace vesk
