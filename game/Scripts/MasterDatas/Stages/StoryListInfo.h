/// The road of battles: the stories in order, each story's battles, and each battle's enemy and waves.
#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Template.h"
#include "game/Scripts/MasterDatas/Decks/DeckInfo.h"

namespace vesk {

/// One wave of enemies.
struct EnemySpawnSet {
  void Describe(Fields& f);

  /// Seconds on the battle's wave clock.
  float SpawnTime = 0;
  /// One entry a unit: its kind in the enemy's deck.
  std::vector<int> SoldierDataIndexList;
};

class BattleInfo : public Asset {
 public:
  void Describe(Fields& f) override;

  const Template<>& BG() const;

  Ref<DeckInfo> EnemyDeckInfo;
  std::vector<EnemySpawnSet> EnemySpawnSetList;
};

class BattleRoadInfo : public Asset {
 public:
  void Describe(Fields& f) override;

  /// The road repeats after its last battle.
  BattleInfo& GetBattleInfo(int index) const;

  std::vector<Ref<BattleInfo>> Battles;
};

struct StoryInfo {
  void Describe(Fields& f);

  /// Every story, in every mode, has the battles and ranks of `StoryListInfo`: the screens and the saved progress
  /// count on them.
  void CheckFrame(ContentCheck& check) const;

  BattleInfo& GetBattleInfo(int currentBattle) const { return BattleRoad->GetBattleInfo(currentBattle); }
  int BattleCount() const { return static_cast<int>(BattleRoad->Battles.size()); }

  Ref<BattleRoadInfo> BattleRoad;
  /// The player's deck at each rank.
  Ref<DeckListInfo> DeckList;
};

class StoryListInfo : public Asset {
 public:
  /// The progress bar and the rank ladder have this many places.
  static constexpr int kBattlesPerStory = 6;
  static constexpr int kRanksPerStory = 6;

  void Describe(Fields& f) override;
  void Check(ContentCheck& check) override;

  /// The stories repeat after the last.
  const StoryInfo& GetStoryInfo(int index) const;
  bool HasStory(int index, bool loopable) const { return loopable || index < std::ssize(StoryInfos); }

  std::vector<StoryInfo> StoryInfos;
};

}  // namespace vesk
