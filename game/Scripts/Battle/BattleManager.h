/// Runs a classic, race or event battle. The battle screen sets it up, starts it, and ends it when it hears a castle
/// fall. `BattleManager.cpp` holds the set-up and the frame, and `BattleManagerFlow.cpp` the start and the endings.
#pragma once

#include <optional>

#include "engine/core/Signal.h"
#include "framework/Architecture/SingletonBehaviour.h"
#include "game/Scripts/Battle/BattleModeConfig.h"
#include "game/Scripts/Battle/Runner/EnemyWaves.h"
#include "game/Scripts/Battle/Runner/Lane.h"
#include "game/Scripts/Battle/Runner/PlayerSpawner.h"
#include "game/Scripts/Battle/Runner/SpawnPanel.h"
#include "game/Scripts/Battle/Skills/SkillCaster.h"
#include "game/Scripts/Models/Progress/TutorialBattleFlag.h"

namespace vesk {

class GameEvent_;
class GameEventDouble;
class GameEventListenerDouble;
class SkillPlayer;
class StageReferrence;
class UISwitcher;
class UpgradeBadge;

class BattleManager : public SingletonBehaviour<BattleManager> {
 public:
  void Describe(Fields& f) override;

  /// Prepares a battle without starting it. The deck's record must outlast the battle.
  void SetUP(const BattleInfo& battleInfo, const DeckInfo& playerDeckInfo, const PlayerDeckData& playerDeckParams,
             int difficulty, bool canRetire, SkillPlayer& skillPlayer, const BattleModeConfig& battleModeConfig);

  /// The first two come before the banner, and the third after it.
  void HideActiveUISwitcher();
  void PlayEvent();
  void PlayGame();

  /// A battle has one outcome: after any of these, the others do nothing until the next set-up.
  void Win();
  void Lose();
  void Retire();

  /// While a continue is on offer, and when it has been paid for.
  void Pause();
  void Revive();

  /// Clears the field.
  void EndGame();

  Soldier& SpawnPlayerSoldier(SoldierData soldier) { return _playerSpawner.SpawnPlayerSoldier(std::move(soldier)); }
  void SpawnHero(const OwnedHero& hero, float equipmentDamageEffect, float equipmentHPEffect, float criticalRate,
                 float moveSpeed);

  bool IsPlaying() const { return _isPlaying; }
  bool IsTutorialBattle() { return _tutorial.IsTutorialBattle(); }
  void SetIsTutorialBattle(bool isTutorialBattle) { _tutorial.SetIsTutorialBattle(isTutorialBattle); }

  const DeckInfo& GetPlayerDeck() const { return *_playerDeckInfo; }
  const DeckInfo& GetEnemyDeck() const { return *_currentBattleInfo->EnemyDeckInfo; }
  /// In battle seconds.
  float PlayTime() const { return _playTime; }

  /// Holds the loop without changing the battle's state.
  bool isPlayStop = false;
  /// Whether these timed bonuses were running when the battle started.
  bool CoinBonus = false;
  bool ProductBonus = false;

  Signal<> OnStartSkillTutorial;

 private:
  /// The groups of the UI switcher.
  enum class Phase { Banner = -1, Idle = 0, Playing = 1, Ended = 2, LoseResult = 3, WinResult = 4 };

  void Woke() override;
  void Started() override;
  void Step() override;

  void SetUpCastles();
  double PlayerCastleHP() const;
  void OnClickSpawn(int kind);

  void StepPlayerUnits(float deltaTime);
  void StepEnemyUnits(float deltaTime);
  void HintAtUpgradesOnce();
  void StepSkillTutorial(float deltaTime);
  void SoldierSpeech();
  bool IsTimeStopped() const;

  int StartEnergy();
  /// False if the battle has had its outcome already.
  bool DeactivateOnEnd();
  Routine ShowResult(float delay, Phase phase, Ref<GameEvent_> channel);
  void Show(Phase phase);
  void Announce(const char* name);

  Ref<StageReferrence> _stage;
  Ref<UISwitcher> _uiSwitcher;
  Ref<UpgradeBadge> _upgradablePresenter;
  Ref<GameEventListenerDouble> _onDamangeMyCastle;
  Ref<GameEvent_> _BrokenMyCastle;
  Ref<GameEvent_> _KillEnemyCastle;
  Ref<GameEventDouble> _DamangeEnemyCastle;
  Ref<GameEventDouble> _DamangeMyCastle;
  Ref<GameEventSoldier> _KillEnemySoldier;
  Ref<GameEventSoldier> _SpawnSoldierEvent;
  Ref<GameEvent_> _ShowWinResultEvent;
  Ref<GameEvent_> _ShowLoseResultEvent;
  Lane _lane;
  float _speedUpRate = 1.5F;

  TutorialBattleFlag _tutorial;
  SpawnPanel _spawnPanel{&_tutorial};
  PlayerSpawner _playerSpawner;
  EnemyWaves _waves;
  SkillCaster _skillCaster{_playerSpawner, [this] { return _isPlaying; }};

  Ref<const BattleInfo> _currentBattleInfo;
  Ref<const DeckInfo> _playerDeckInfo;
  const PlayerDeckData* _playerDeckParams = nullptr;
  std::optional<BattleModeConfig> _battleModeConfig;
  Ref<SkillPlayer> _skillPlayer;
  GameEvent _event;
  bool _canRetire = false;

  bool _isPlaying = false;
  bool _hasOutcome = false;
  bool _isSoldierSpeech = false;
  float _playTime = 0;
  float _timeFromEnemyFirstSpawn = 0;
};

}  // namespace vesk
