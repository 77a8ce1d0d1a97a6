/*
 * Works out the facts about a dungeon that its views have to agree on: which kind of run is being
 * counted, and which sprite stands for the reward, the tile and the key.
 */
#include "game/Scripts/PopUps/Dungeon/DungeonLooks.h"

#include "engine/core/Format.h"

#include "framework/Architecture/MasterData.h"
#include "game/Scripts/MasterDatas/Dungeons/DungeonListInfo.h"
#include "game/Scripts/MasterDatas/Shared/SharedResources.h"
#include "game/Scripts/Models/Progress/ModelDungeonProgress.h"

namespace vesk {

// The other members read `isFree`, so it has to stay the first one declared in the struct. Once
// `CanUseKey` is false, both numbers switch to the ad runs together, and "left/most" never mixes
// the two kinds.
DungeonKeys::DungeonKeys(const DungeonProgressData& progress, int id)
    : isFree(progress.CanUseKey(id)),
      left(isFree ? progress.LeftKeyCount(id) : progress.LeftAdKeyCount(id)),
      most(isFree ? DungeonProgressData::MaxKeyCount() : DungeonProgressData::MaxAdKeyCount()),
      canEnter(isFree || progress.CanUseAdKey(id)) {}

std::string DungeonKeys::Text() const { return Format("{0}/{1}", left, most); }

Sprite RewardIconOf(const DungeonLevelsInfo& dungeon) {
  const SharedResources& shared = GetData<SharedResources>();
  return dungeon.RewardIsEquipment ? shared.LootBox() : shared.GetCurrencyKindDoubleSprite(dungeon.RewardType);
}

Sprite TileIconOf(const DungeonLevelsInfo& dungeon) {
  if (dungeon.IsIconForced) return GetData<SharedResources>().GetSprite(dungeon.ForcedIconResourceKey);
  return RewardIconOf(dungeon);
}

Sprite KeyIconOf(const DungeonLevelsInfo& dungeon) {
  return GetData<SharedResources>().GetSprite(dungeon.KeyIconResourceKey);
}

}  // namespace vesk
