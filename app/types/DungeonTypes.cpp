/*
 * Registers the dungeon screen, its tiles and pop-ups, and the manager of a dungeon battle. The
 * tables of dungeon levels and bosses are added by AddTableTypes.
 */
#include "app/types/Types.h"
#include "engine/assets/TypeRegistry.h"
#include "game/Scripts/Battle/Dungeon/DungeonManager.h"
#include "game/Scripts/PopUps/Dungeon/PopUpClaimGem.h"
#include "game/Scripts/PopUps/Dungeon/PopUpDungeonSelect.h"
#include "game/Scripts/PopUps/Dungeon/PopUpEquipmentGachaResult.h"
#include "game/Scripts/Progression/Heroes/EquipmentGachaManager.h"
#include "game/Scripts/Screens/Dungeon/DungeonBadgePresenter.h"
#include "game/Scripts/Screens/Dungeon/DungeonTileView.h"
#include "game/Scripts/Screens/Dungeon/ScreenDungeon.h"

namespace vesk {

void AddDungeonTypes(TypeRegistry& types) {
  types.Add<DungeonManager, ScreenDungeon, DungeonTileView, DungeonTileListView>();
  // EquipmentGachaManager is declared in the heroes' progression folder but belongs to this list,
  // not to the one in AddProgressionTypes.
  types.Add<DungeonBadgePresenter, DungeonDailyScheduleInfo, EquipmentGachaManager>();
  types.Add<PopUpDungeonSelect, PopUpClaimGem, PopUpEquipmentGachaResult, EquipmentDropView>();
}

}  // namespace vesk
