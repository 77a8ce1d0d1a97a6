/*
 * Registers the classes of the fight: the stage and its castle, the units, and their attacks.
 * Besides types it gives the registry a check, which is handed over here and not run here.
 */
#include "app/types/Types.h"
#include "engine/assets/TypeRegistry.h"
#include "game/Scripts/Battle/Attacks/AttackMulti.h"
#include "game/Scripts/Battle/Attacks/AttackShot.h"
#include "game/Scripts/Battle/Attacks/HighreturnEffect.h"
#include "game/Scripts/Battle/Attacks/StoneSkillBullet.h"
#include "game/Scripts/Battle/BattleManager.h"
#include "game/Scripts/Battle/CreativeAdInfo.h"
#include "game/Scripts/Battle/Runner/BattleCry.h"
#include "game/Scripts/Battle/Stage/Castle.h"
#include "game/Scripts/Battle/Stage/EnergyCharger.h"
#include "game/Scripts/Battle/Stage/SpawnBtn.h"
#include "game/Scripts/Battle/Stage/StageReferrence.h"
#include "game/Scripts/Battle/Units/CrowdPlace.h"
#include "game/Scripts/Battle/Units/Gait.h"
#include "game/Scripts/Battle/Units/HPBar.h"
#include "game/Scripts/Battle/Units/HasHP.h"
#include "game/Scripts/Battle/Units/LookTarget.h"
#include "game/Scripts/Battle/Units/Move.h"
#include "game/Scripts/Battle/Units/Soldier.h"
#include "game/Scripts/UIs/Widgets/PaletteView.h"
#include "game/Scripts/UIs/Widgets/ViewSwitcher.h"

namespace vesk {

void AddBattleTypes(TypeRegistry& types) {
  types.Add<BattleManager, StageReferrence, Castle, EnergyCharger, SpawnBtn>();
  types.Add<Soldier, Move, LookTarget, HasHP, HPBar, Gait, CrowdPlace>();
  types.Add<Attack, AttackShot, AttackMulti, Bullet, StoneSkillBullet, HighreturnEffect>();
  // These two come from the widgets folder, whose other classes are mostly added by AddShellTypes.
  types.Add<ViewSwitcher, PaletteView>();
  // UpgradeParameterInfoCreative is a type apart from UpgradeParameterInfo, which AddTableTypes
  // adds.
  types.Add<CreativeAdInfo, UpgradeParameterInfoCreative>();
  // The function is passed without being called, so adding the battle types does not by itself
  // report a problem with the cries.
  types.AddCheck(CheckBattleCries);
}

}  // namespace vesk
