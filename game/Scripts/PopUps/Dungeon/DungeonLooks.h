/// What the tiles and the level selection show alike of a dungeon: the pictures of its reward and its key, and the
/// runs left today.
#pragma once

#include <string>

#include "engine/render/Sprite.h"

namespace vesk {

struct DungeonLevelsInfo;
struct DungeonProgressData;

/// Free runs while there are any, and then those that an ad buys.
struct DungeonKeys {
  DungeonKeys(const DungeonProgressData& progress, int id);

  /// "left/most".
  std::string Text() const;

  bool isFree = false;
  int left = 0;
  int most = 0;
  /// Whether a run can be had at all.
  bool canEnter = false;
};

/// A loot box where the reward is equipment.
Sprite RewardIconOf(const DungeonLevelsInfo& dungeon);
/// The picture on the dungeon's tile, which a dungeon may choose in place of its reward's.
Sprite TileIconOf(const DungeonLevelsInfo& dungeon);
Sprite KeyIconOf(const DungeonLevelsInfo& dungeon);

}  // namespace vesk
