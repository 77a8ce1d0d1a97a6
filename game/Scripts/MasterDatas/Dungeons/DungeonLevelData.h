/// The battle of one dungeon level: both sides, the enemies' timing and the reward.
#pragma once

#include <vector>

#include "game/Scripts/MasterDatas/Decks/SoldierData.h"
#include "game/Scripts/MasterDatas/Dungeons/BossInfo.h"

namespace vesk {

class Castle;

/// A level with its enemies at their listed strength.
struct DungeonLevelInfo {
  void Describe(Fields& f);

  std::vector<SoldierData> MySoldiers() const { return MyDeck->Dress(MySoldierInfos); }
  /// Empty in a level with no enemy deck.
  std::vector<SoldierData> EnemySoldiers() const;

  /// Not content: the level that was last asked for.
  int Level = 0;

  /// Holds the spawn points; the runner has gates of its own where there is none.
  Template<> Stage;
  Template<> BGTemplate;
  Template<Castle> CastleTemplate;
  Ref<SoldierPackInfo> MyDeck;
  Ref<SoldierPackInfo> EnemyDeck;
  std::vector<Ref<BaseSoldierInfo>> MySoldierInfos;
  std::vector<Ref<BaseSoldierInfo>> EnemySoldierInfos;
  Ref<BossInfo> Boss;
  float EnergyChargeSpeed = 0;
  /// In the dungeon's own reward currency.
  int GemRewarded = 0;
  /// The kinds that are sent first, in this order.
  std::vector<int> FirstSpawnIndexList;
  /// By kind, how many follow those.
  std::vector<int> RandomSpawnCountList;
  float FirstPopTime = 3;
  float NormalSpawnInterval = 0;
  /// Of the player's castle.
  double HP = 1;
};

class DungeonLevelData : public Asset, public DungeonLevelInfo {
 public:
  void Describe(Fields& f) override;
  void Check(ContentCheck& check) override;

  std::vector<SoldierData> EnemySoldiers() const;

  /// Multiplies the enemies' damage and hit points.
  float StateMulti = 1;
};

}  // namespace vesk
