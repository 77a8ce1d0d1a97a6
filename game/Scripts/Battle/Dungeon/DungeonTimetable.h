/// When each enemy of a dungeon level comes, worked out once as the battle is set up, and the boss at its level.
#pragma once

#include <vector>

#include "game/Scripts/MasterDatas/Dungeons/DungeonListInfo.h"

namespace vesk {

struct DungeonSpawn {
  /// In battle seconds from the start.
  float time = 0;
  /// Of the level's enemy soldiers.
  int kind = 0;
};

/// Empty for a boss level, whose one enemy stands on the field from the start.
std::vector<DungeonSpawn> MakeTimetable(const DungeonLevelInfo& level, SoldierOrderType orderType);

/// A boss grows by a fifth with each level of every ten, and starts again at each tenth.
BossData ScaledBoss(const BossData& boss, int level);

}  // namespace vesk
