/// Sends a battle's enemies, wave by wave, as their clock reaches each.
#pragma once

#include <string>
#include <vector>

#include "game/Scripts/MasterDatas/Stages/StoryListInfo.h"

namespace vesk {

class GameEventSoldier;
class Soldier;

/// Puts one enemy on the field and on the stage's list. `onDied` is raised when it is killed.
Soldier& SpawnEnemy(const SoldierData& soldier, Vec2 position, std::string name, GameEventSoldier& onDied);

class EnemyWaves {
 public:
  void SetUP(const BattleInfo& battle, int difficulty, GameEventSoldier& onDied);

  void AdvanceClock(float deltaTime) { _enemySpawnTime += deltaTime; }
  void SpawnDueWaves();

  bool HasBegun() const { return _enemyIndex > 0; }

 private:
  void SpawnWave(const EnemySpawnSet& wave, int pendingIndex) const;
  SoldierData Strengthened(const SoldierData& kind) const;

  /// By the index that the waves give.
  std::vector<SoldierData> _enemySoldierData;
  /// The waves still to come.
  std::vector<EnemySpawnSet> _enemySpawnSetList;
  Ref<GameEventSoldier> _onDied;
  int _difficulty = 0;
  float _enemySpawnTime = 0;
  /// The waves sent so far.
  int _enemyIndex = 0;
};

}  // namespace vesk
