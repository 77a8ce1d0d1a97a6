/*
 * Prepares a battle and runs its frames. `SetUP` clears the last battle's state, hands the decks
 * and the mode's rates to the waves, spawners, skills and spawn panel, and leaves play off until
 * `PlayGame` turns it on. From then on `Step` takes one scaled slice of time and passes it through
 * the charger and castles, the player's units, the enemies and the skills, in that order.
 * `_isPlaying` gates both the loop and the spawn buttons, so a castle that falls in mid-frame cuts
 * the rest of that frame off.
 */
#include "game/Scripts/Battle/BattleManager.h"

#include "framework/Architecture/MasterData.h"
#include "framework/CloudSave/CloudData.h"
#include "framework/EventSystem/EventManager.h"
#include "framework/Events/EventKind.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/Sound/SoundManager.h"
#include "framework/Util/HapticActiveManager.h"
#include "game/Scripts/Battle/Runner/BattleCry.h"
#include "game/Scripts/Battle/Runner/BattleSpeed.h"
#include "game/Scripts/Battle/Runner/Rosters.h"
#include "game/Scripts/Battle/Runner/StageDressing.h"
#include "game/Scripts/Battle/Runner/TargetFinder.h"
#include "game/Scripts/Battle/Skills/SkillPlayer.h"
#include "game/Scripts/Battle/Stage/Castle.h"
#include "game/Scripts/Battle/Stage/EnergyCharger.h"
#include "game/Scripts/Battle/UpgradeBadge.h"
#include "game/Scripts/Events/GameChannels.h"
#include "game/Scripts/MasterDatas/Stages/TutorialInfos.h"
#include "game/Scripts/Models/Progress/ModelLevelOfStage.h"
#include "game/Scripts/Models/Progress/ModelPlayerDeck.h"
#include "game/Scripts/UIs/Shell/References.h"
#include "game/Scripts/UIs/Widgets/UISwitcher.h"

namespace vesk {
namespace {

/// Battle seconds after the first wave.
constexpr float kSkillTutorialDelay = 2;

}  // namespace

void BattleManager::Describe(Fields& f) {
  f("stage", _stage);
  f("uiSwitcher", _uiSwitcher);
  f.Optional("upgradablePresenter", _upgradablePresenter);
  f("onDamangeMyCastle", _onDamangeMyCastle);
  f("BrokenMyCastle", _BrokenMyCastle);
  f("KillEnemyCastle", _KillEnemyCastle);
  f("DamangeEnemyCastle", _DamangeEnemyCastle);
  f("DamangeMyCastle", _DamangeMyCastle);
  f("KillEnemySoldier", _KillEnemySoldier);
  f("SpawnSoldierEvent", _SpawnSoldierEvent);
  f("ShowWinResultEvent", _ShowWinResultEvent);
  f("ShowLoseResultEvent", _ShowLoseResultEvent);
  f("speedUpRate", _speedUpRate);
  _lane.Describe(f);
}

void BattleManager::Woke() {
  _tutorial.SetIsTutorialEnded(Preferences::GetFlag(TutorialBattleFlag::IS_TUTORIAL_ENDED));
  // A finished tutorial must not leave the tutorial battle switched on, so this comes before the
  // footer's visibility is derived from it.
  if (_tutorial.IsTutorialEnded() && IsTutorialBattle()) SetIsTutorialBattle(false);
  References::Instance()->FooterUI->SetActive(!IsTutorialBattle());
}

void BattleManager::Started() {
  SoundManager::Instance()->ChangeBGM("bgm_select");
  _onDamangeMyCastle->AddResponse(this, &HapticActiveManager::Impact);
}

void BattleManager::SetUP(const BattleInfo& battleInfo, const DeckInfo& playerDeckInfo,
                          const PlayerDeckData& playerDeckParams, int difficulty, bool canRetire,
                          SkillPlayer& skillPlayer, const BattleModeConfig& battleModeConfig) {
  _playTime = 0;
  _isPlaying = false;
  _hasOutcome = false;
  Show(Phase::Idle);
  if (IsTutorialBattle()) References::Instance()->FooterUI->SetActive(false);

  _currentBattleInfo = battleInfo;
  _playerDeckInfo = playerDeckInfo;
  // Only the address is kept. `PlayerCastleHP` reads the level through it again at a revival.
  _playerDeckParams = &playerDeckParams;
  _battleModeConfig = battleModeConfig;
  _skillPlayer = skillPlayer;
  _canRetire = canRetire;
  _event.ID = GetModel<ModelLevelOfStage>().Data.GetKey();

  _waves.SetUP(battleInfo, difficulty, *_KillEnemySoldier);
  _playerSpawner.SetUP(*_stage->SpawnerL, battleModeConfig, _event, _lane.fixedDirection);
  _skillCaster.SetUP(skillPlayer, playerDeckInfo.Soldiers(), battleModeConfig.DamageRate, *_stage->EnergyCharger);
  _spawnPanel.SetUP(_stage->SpawnBtns, *_stage->EnergyCharger, playerDeckInfo.Soldiers(), &playerDeckParams,
                    [self = Ref(*this)](int kind) { self->OnClickSpawn(kind); });

  DressStage(*_stage, battleInfo, playerDeckInfo);
  SetUpCastles();
  // `EndGame` destroys the soldiers but does not empty these lists, so the new battle has to start
  // them afresh.
  _stage->PlayerList.clear();
  _stage->EnemyList.clear();
  // The order settles a tie: the player's castle is stepped before the enemy's, so if both are
  // down in one frame, the player's falls first and stops the walk.
  _stage->Updates = {*_stage->EnergyCharger, *_stage->CastleL, *_stage->CastleR};
  HintAtUpgradesOnce();
  _stage->HideEnergyClaim();

  Announce(EventKind::READY);
}

void BattleManager::SetUpCastles() {
  double playerHP = PlayerCastleHP();
  double enemyHP = GetEnemyDeck().CastleData.HP;
  // The tutorial's fixed hit points replace both values, so neither the castle's level nor the
  // mode's rate counts there.
  if (IsTutorialBattle()) {
    const TutorialInfo& tutorial = GetData<TutorialInfos>().TutorialInfo();
    playerHP = tutorial.CastleHp;
    enemyHP = tutorial.CastleEnemyHp;
  }
  _stage->CastleL->SetUP(playerHP, false, _DamangeMyCastle.Get(), _BrokenMyCastle.Get());
  _stage->CastleR->SetUP(enemyHP, true, _DamangeEnemyCastle.Get(), _KillEnemyCastle.Get());
}

double BattleManager::PlayerCastleHP() const {
  // With 200 hit points for the level and a castle rate of 1.5, the castle gets 300.
  return _playerDeckInfo->UpgradeParameterInfo->GetCastleHP(_playerDeckParams->LvOfCastleHP) *
         _battleModeConfig->CastleHPRate;
}

void BattleManager::OnClickSpawn(int kind) {
  // Play is tested first, so a click before the start or after the end never gets as far as
  // paying.
  if (!_isPlaying || !_spawnPanel.TryPay(kind)) return;
  _SpawnSoldierEvent->Raise(SpawnPlayerSoldier(_spawnPanel.Kind(kind)));
  SoundManager::Instance()->Play("spawn");
  HapticActiveManager::Impact();
}

void BattleManager::SpawnHero(const OwnedHero& hero, float equipmentDamageEffect, float equipmentHPEffect,
                              float criticalRate, float moveSpeed) {
  _playerSpawner.SpawnHero(hero, _spawnPanel.Kind(0),
                           {equipmentDamageEffect, equipmentHPEffect, criticalRate, moveSpeed});
}

void BattleManager::Step() {
  if (isPlayStop || !_isPlaying) return;
  const float deltaTime = BattleDeltaTime(_speedUpRate);
  _playTime += deltaTime;
  // A standstill holds the waves back but not the play time: if it covers 3 of the first 20 battle
  // seconds, `_playTime` reads 20 and the waves have been advanced by 17.
  if (!IsTimeStopped()) _waves.AdvanceClock(deltaTime);
  SpendSpeedUp();

  // The first castle to fall stops the walk. If the other is down too, it falls when play goes on.
  StepUpdates(_stage->Updates, deltaTime, [this] { return _isPlaying; });
  // Without this return, the units, waves and skills would take one more step in a battle that has
  // just been paused or decided.
  if (!_isPlaying) return;

  StepSkillTutorial(deltaTime);
  StepPlayerUnits(deltaTime);
  StepEnemyUnits(deltaTime);
  // Waves come after both sides have moved, so a new enemy takes its first step in the next frame
  // at the earliest.
  _waves.SpawnDueWaves();
  _spawnPanel.Refresh();
  SoldierSpeech();
  _skillPlayer->UPD(deltaTime);
}

void BattleManager::HintAtUpgradesOnce() {
  if (!_tutorial.IsTutorialEnded() || Preferences::GetFlag(TutorialBattleFlag::IS_TUTORIAL_UPGRADE_ENDED)) return;
  // The presenter is optional, hence the null test. With nothing to upgrade the method leaves
  // before the flag is saved, which keeps the hint for a later battle.
  if (!_upgradablePresenter || !_upgradablePresenter->IsUpgradable()) return;
  CloudData::Instance().SavePrefs(TutorialBattleFlag::IS_TUTORIAL_UPGRADE_ENDED, 1);
  _stage->TutorialUpgradeTabCursor->SetActive(true);
}

void BattleManager::StepSkillTutorial(float deltaTime) {
  // The count starts with the first wave and is never stopped at the limit. A player who has no
  // skill at two seconds therefore gets the tutorial as soon as there is one.
  if (_waves.HasBegun()) _timeFromEnemyFirstSpawn += deltaTime;
  if (_timeFromEnemyFirstSpawn < kSkillTutorialDelay || _skillPlayer->SkillCount() == 0) return;
  if (!GameConstant::HasFirstSkillTutorial()) return;
  // Cleared before the signal goes out; the elapsed time stays over the limit, so otherwise the
  // tutorial would start again in every frame.
  GameConstant::SetHasFirstSkillTutorial(false);
  OnStartSkillTutorial.Raise();
  Ev::EventManager::TriggerEvent("FirstSkillTutorial");
}

void BattleManager::StepPlayerUnits(float deltaTime) {
  const TargetFinder enemies(_stage->EnemyList, _stage->CastleR.Get());
  const float centreY = _stage->CastleR->GetNode().WorldPosition().y;
  StepSoldiers(_stage->PlayerList, [&](Soldier& unit) {
    // The target is chosen again in each frame and set before `UPD`, so the unit acts on the field
    // as it is now. Its last target goes along as an input to the choice.
    _lane.Aim(unit, enemies.GetNearestTarget(unit.Position(), unit.LastTarget()), Lane::Heading::Right, centreY);
    unit.UPD(deltaTime);
  });
}

void BattleManager::StepEnemyUnits(float deltaTime) {
  // Enemies are still visited during a standstill, but they get `Freeze` in place of a target and
  // an update. The player's units have no such branch and fight on.
  if (IsTimeStopped()) return StepSoldiers(_stage->EnemyList, [](Soldier& unit) { unit.Freeze(); });

  const TargetFinder players(_stage->PlayerList, _stage->CastleL.Get());
  const float centreY = _stage->CastleL->GetNode().WorldPosition().y;
  StepSoldiers(_stage->EnemyList, [&](Soldier& unit) {
    _lane.Aim(unit, players.GetNearestTarget(unit.Position(), unit.LastTarget()), Lane::Heading::Left, centreY);
    unit.UPD(deltaTime);
  });
}

void BattleManager::SoldierSpeech() {
  // Tried in each frame until it succeeds once; `PlayGame` clears the mark for the next battle.
  if (!_isSoldierSpeech) _isSoldierSpeech = TryBattleCry(_stage->PlayerList);
}

// Asked afresh at each call. As the skills are stepped last in a frame, a standstill that runs out
// there still holds the enemies for that frame.
bool BattleManager::IsTimeStopped() const { return _skillPlayer->IsPlaying(SkillType::TimeStop); }

}  // namespace vesk
