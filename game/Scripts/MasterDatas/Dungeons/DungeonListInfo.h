/// The dungeons and their levels. One of them, the daily dungeon, changes with the weekday.
#pragma once

#include <string>
#include <vector>

#include "framework/Architecture/Models/Wallet/ItemKinds.h"
#include "game/Scripts/MasterDatas/Dungeons/DungeonLevelData.h"

namespace vesk {

/// How a dungeon's enemies come.
enum class SoldierOrderType { Random = 0, TypedGrouping = 1, Boss = 2 };
EnumNames NamesOf(SoldierOrderType);

struct DungeonLevelsInfo {
  void Describe(Fields& f);

  /// A text key.
  std::string DungeonName() const { return "dungeon_name_" + std::to_string(DungeonId); }

  /// Levels past the table reuse its last entry. The entry, which all readers share, is given the level asked for.
  DungeonLevelData& GetDungeonLevelInfo(int level) const;

  int DungeonId = 0;
  Sprite DungeonThumbnail;
  std::vector<Ref<DungeonLevelData>> DungeonLevelDatas;
  CurrencyKindDouble RewardType = CurrencyKindDouble::Gem;
  bool RewardIsEquipment = false;
  /// The tile shows the shared sprite `ForcedIconResourceKey` in place of the reward's.
  bool IsIconForced = false;
  std::string ForcedIconResourceKey;
  std::string KeyIconResourceKey;
  SoldierOrderType OrderType = SoldierOrderType::Random;
  bool CanReplayLevel = false;
  bool CanUnlock = false;
};

class DungeonListInfo : public Asset {
 public:
  static constexpr int kDailyDungeonId = 4;

  void Describe(Fields& f) override;
  void Check(ContentCheck& check) override;

  /// Null for an unknown id. The daily id gives today's dungeon, whatever its own id.
  const DungeonLevelsInfo* GetDungeonLevelsInfo(int dungeonId) const;
  bool HasDungeon(int dungeonId) const { return FindById(dungeonId) != nullptr; }

  /// The position of today's daily dungeon in the list.
  static int GetDailyDungeonKind();

  std::vector<DungeonLevelsInfo> DungeonLevelsInfos;

 private:
  const DungeonLevelsInfo* FindById(int dungeonId) const;
};

}  // namespace vesk
