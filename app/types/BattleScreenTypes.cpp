#include "app/types/Types.h"
#include "engine/assets/TypeRegistry.h"
#include "game/Scripts/Coins/CashClaimManager.h"
#include "game/Scripts/PopUps/Battle/PopUpContinue.h"
#include "game/Scripts/UIs/Battle/AbilityBtnView.h"
#include "game/Scripts/UIs/Battle/BattleProgress.h"

namespace vesk {

void AddBattleScreenTypes(TypeRegistry& types) {
  types.Add<CashClaimManager>();
  types.Add<BattleProgress, DoSkillBtnView, HeroBtnView>();
  types.Add<PopUpContinue, PopUpGemShopForContinue>();
}

}  // namespace vesk
