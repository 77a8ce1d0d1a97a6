/*
 * Keeps a battle's pending waves and a clock that its owner advances. Each call for due waves
 * places those whose time has come, strengthened by the difficulty, and drops them from the list.
 * SetUP has to come first, because it supplies the deck, the waves and the death event that
 * spawning passes on. SpawnEnemy needs none of this state: it builds one unit from the data it is
 * given.
 */
#include "game/Scripts/Battle/Runner/EnemyWaves.h"

#include "engine/core/Format.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/UserProperty/ModelUserProperty.h"
#include "game/Scripts/Battle/Runner/PlayerSpawner.h"
#include "game/Scripts/Battle/Stage/StageReferrence.h"
#include "game/Scripts/Battle/Teams.h"
#include "game/Scripts/Battle/Units/Soldier.h"
#include "game/Scripts/Events/GameChannels.h"
#include "game/Scripts/MasterDatas/Lookup.h"
#include "game/Scripts/Models/Progress/ModelLevelOfStage.h"
#include "game/Scripts/Models/Progress/TutorialBattleFlag.h"

namespace vesk {
namespace {

constexpr double kHpPerDifficulty = 0.1;

/// A wave stands in a line across the lane. Lone units take turns at three places.
float HeightInWave(int place, int count, int pendingIndex) {
  if (count == 1) return StaggeredHeight(pendingIndex);
  // Three units stand at -0.05, 0 and 0.05 from the gate and two at -0.025 and 0.025, so the line
  // stays centred on it.
  return (static_cast<float>(place) - static_cast<float>(count - 1) / 2) * kSpawnSpacing;
}

bool IsFirstRealBattle() {
  const LevelOfStageData& stage = GetModel<ModelLevelOfStage>().Data;
  return stage.CurrentBattle() == 0 && stage.Timeline == 0 && !TutorialBattleFlag::IsRaised();
}

// These factors multiply what the difficulty has already done to the hit points; they don't
// replace it.
void TuneForFirstBattle(SoldierData& soldier) {
  const GameConstant& tuning = GameConstant::Get();
  const bool isLoyal = GetModel<ModelUserProperty>().Data.IsLoyal();
  soldier.AttackDamage *= isLoyal ? tuning.EnemyStateMultiDamage_1_1 : tuning.EnemyStateMultiDamage_1_1_NotLoyal;
  soldier.HP *= isLoyal ? tuning.EnemyStateMultiHp_1_1 : tuning.EnemyStateMultiHp_1_1_NotLoyal;
}

}  // namespace

Soldier& SpawnEnemy(const SoldierData& soldier, Vec2 position, std::string name, GameEventSoldier& onDied) {
  const Ref<StageReferrence> stage = StageReferrence::Instance();
  Soldier& unit = stage->Place(soldier.Template, position);
  unit.GetNode().SetName(std::move(name));
  unit.SetUP(soldier, 1, kEnemyTeam, false, nullptr, &onDied);
  // It may be held back from its first step, and must not wait with its back to the field.
  unit.SetFixed({-1, 0}, nullptr);
  // The unit joins the list only after its set-up, so whoever walks the list finds it ready.
  stage->EnemyList.emplace_back(unit);
  return unit;
}

void EnemyWaves::SetUP(const BattleInfo& battle, int difficulty, GameEventSoldier& onDied) {
  _enemySoldierData = battle.EnemyDeckInfo->Soldiers();
  _enemySpawnSetList = battle.EnemySpawnSetList;
  _onDied = onDied;
  _difficulty = difficulty;
  _enemySpawnTime = 0;
  _enemyIndex = 0;
}

void EnemyWaves::SpawnDueWaves() {
  // The waves need not be sorted by time, as the whole list is scanned. The index moves on only
  // past a wave that stays: erasing one brings the next into its place.
  for (int i = 0; i < std::ssize(_enemySpawnSetList);) {
    if (_enemySpawnSetList[i].SpawnTime > _enemySpawnTime) {
      ++i;
      continue;
    }
    SpawnWave(_enemySpawnSetList[i], i);
    _enemySpawnSetList.erase(_enemySpawnSetList.begin() + i);
    // Counted after the wave is sent, so the first wave's units are named Enemy_0_0, Enemy_0_1 and
    // so on.
    ++_enemyIndex;
  }
}

void EnemyWaves::SpawnWave(const EnemySpawnSet& wave, int pendingIndex) const {
  const Vec2 gate = StageReferrence::Instance()->SpawnerR->WorldPosition();
  const int count = static_cast<int>(wave.SoldierDataIndexList.size());
  for (int place = 0; place < count; ++place) {
    const SoldierData* kind = EntryAt(_enemySoldierData, wave.SoldierDataIndexList[place]);
    // An index without a deck entry sends nobody, but its place in the line stays empty, since the
    // count includes it.
    if (!kind) continue;
    const Vec2 position = gate + Vec2{0, HeightInWave(place, count, pendingIndex)};
    SpawnEnemy(Strengthened(*kind), position, Format("Enemy_{0}_{1}", _enemyIndex, place), *_onDied);
  }
}

SoldierData EnemyWaves::Strengthened(const SoldierData& kind) const {
  SoldierData soldier = kind.Clone();
  // A difficulty of 5 gives 5 * 0.1 + 1 = 1.5 times the hit points, and 0 leaves them as they are.
  soldier.HP *= _difficulty * kHpPerDifficulty + 1;
  if (IsFirstRealBattle()) TuneForFirstBattle(soldier);
  return soldier;
}

}  // namespace vesk
