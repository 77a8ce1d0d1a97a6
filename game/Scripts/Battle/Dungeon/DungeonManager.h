/// Runs one dungeon battle. It shares the field, the spawning, the targeting and the skills with the story's runner,
/// and differs where a dungeon's rules do: its enemies come on a timetable or as one boss, there is no enemy castle,
/// and the battle is won once every enemy has fallen. The dungeon screen sets it up and hears the outcome.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/render/Sprite.h"
#include "framework/Architecture/SingletonBehaviour.h"
#include "game/Scripts/Battle/BattleModeConfig.h"
#include "game/Scripts/Battle/Dungeon/DungeonTimetable.h"
#include "game/Scripts/Battle/Runner/Lane.h"
#include "game/Scripts/Battle/Runner/PlayerSpawner.h"
#include "game/Scripts/Battle/Runner/SpawnPanel.h"
#include "game/Scripts/Battle/Skills/SkillCaster.h"

namespace vesk {

class EnergyCharger;
class GameEvent_;
class GameEventDouble;
class GameEventListener_;
class GameEventListenerDouble;
class GameEventListenerSoldier;
class GameEventSoldier;
class Image;
class Label;
class SkillPlayer;
class SpawnBtn;
class StageReferrence;

class DungeonManager : public SingletonBehaviour<DungeonManager> {
 public:
  using Outcome = std::function<void()>;

  static constexpr int kBossDungeonId = 3;

  void Describe(Fields& f) override;

  /// Builds the level's field and starts the battle at once. `onLose` follows a loss or a retire, and `onWin` the
  /// closing of the reward pop-up. The level must outlast the battle.
  void SetUP(int id, const DungeonLevelData& level, SoldierOrderType orderType,
             const BattleModeConfig& battleModeConfig, Sprite gemIcon, Outcome onLose, Outcome onWin,
             float spawnOffsetY, SkillPlayer& skillPlayer);

  Soldier& SpawnPlayerSoldier(SoldierData soldier) { return _playerSpawner.SpawnPlayerSoldier(std::move(soldier)); }
  /// The worn equipment's damage, hit points and critical chance go with the hero into a dungeon; its speed does not.
  void SpawnHero(const OwnedHero& hero, float equipmentDamageEffect, float equipmentHPEffect, float criticalRate);

  /// A loss on the player's word. A battle has one outcome: after a win, a loss or a retire the others do nothing.
  void Retire();
  /// Hides the battle's controls and clears the field.
  void ResetStage();

  bool IsBossStage() const { return _id == kBossDungeonId; }
  bool IsPlaying() const { return _isPlaying; }
  int KillCount() const { return _killCount; }
  int EnemyTotalCount() const { return _enemyTotalCount; }
  /// The enemies still to come.
  const std::vector<DungeonSpawn>& Timetable() const { return _timetable; }

  /// A won level's gems and their icon, raised once "CLAIM_GEM" has opened on them: the pop-up, which has woken by
  /// then, shows them.
  static Signal<int, const Sprite&>& OnShowReward();

 private:
  struct Reward {
    Signal<int, const Sprite&> onShow;
  };

  void Started() override;
  void Step() override;

  void SetUpCastle();
  void SetUpBoss();
  void ShowCounters(SoldierOrderType orderType);
  void OnClickSpawn(int kind);

  void StepPlayerUnits(float deltaTime);
  void StepEnemyUnits(float deltaTime);
  void SpawnDueEnemies();
  bool IsTimeStopped() const;
  /// In dungeon 3 a boss fights on while time stands still for the rest.
  bool AreEnemiesFrozen() const;

  void OnKillEnemy();
  void OnBossDamaged();
  void RefreshKillCount();
  void Lose();
  /// False if the battle has had its outcome already.
  bool DeactivateOnEnd();
  Routine Win();
  Routine CallAfter(float seconds, Outcome outcome);

  Ref<StageReferrence> _stage;
  Ref<Node> _mySpawner;
  Ref<Node> _enemySpawnerX;
  Ref<Node> _bossSpawner;
  Ref<Node> _stageUI;
  Ref<Node> _headerUI;
  Ref<Node> _footerUI;
  Ref<Node> _retireBtn;
  std::vector<Ref<SpawnBtn>> _spawnBtns;
  Ref<EnergyCharger> _energyCharger;
  Ref<Node> _killCountTextObj;
  Ref<Label> _killCountText;
  Ref<GameEventListener_> _onMyCastleBroken;
  Ref<GameEventListenerDouble> _onDamangeMyCastle;
  Ref<GameEventListenerSoldier> _onKillEnemySoldier;
  Ref<GameEventListenerDouble> _onDamageBoss;
  Ref<GameEvent_> _BrokenMyCastle;
  Ref<GameEventDouble> _DamangeMyCastle;
  Ref<GameEventSoldier> _KillEnemySoldier;
  Ref<GameEventDouble> _DamageBoss;
  Ref<Label> _bossName;
  Ref<Image> _bossProgress;
  Ref<Node> _bossProgressGroup;
  Lane _lane{.fixedDirection = {0.96F, 0.04F}};
  /// From dungeon 3's level index 20 on, the splash of a falling stone.
  float _bossStoneRange = 1.5F;
  int _bossStoneLevel = 20;

  SpawnPanel _spawnPanel;
  PlayerSpawner _playerSpawner;
  SkillCaster _skillCaster{_playerSpawner, [this] { return _isPlaying; }};

  int _id = 0;
  Ref<const DungeonLevelData> _level;
  std::vector<SoldierData> _myDeck;
  std::vector<SoldierData> _enemyDeck;
  std::vector<DungeonSpawn> _timetable;
  std::optional<BattleModeConfig> _battleModeConfig;
  Ref<SkillPlayer> _skillPlayer;
  Sprite _gemIcon;
  Outcome _onLose;
  Outcome _onWin;
  float _spawnOffsetY = 0;
  float _enemySpawnTime = 0;
  /// Names the enemies; it runs on from one battle to the next.
  int _enemyIndex = 0;
  int _enemyTotalCount = 0;
  int _killCount = 0;
  /// The boss's hit points at the start, which fill its bar.
  double _bossDataHP = 1;
  bool _isPlaying = false;
  bool _hasOutcome = false;
};

}  // namespace vesk
