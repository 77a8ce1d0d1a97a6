/*
 * Runs a dungeon battle, in which the player's castle stands alone against timed enemies or a
 * boss. `SetUP` builds the timetable and starts play at once; `Step` then advances the spawn
 * clock, moves both sides and brings in the enemies that are due. Kills and the castle's fall
 * arrive through channels and lead to `Win` or `Lose`, and `DeactivateOnEnd` admits whichever is
 * first. The outcomes given to `SetUP` are called later: a loss after a delay, a win when the
 * reward's pop-up closes.
 */
#include "game/Scripts/Battle/Dungeon/DungeonManager.h"

#include <memory>

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/render/Image.h"
#include "engine/ui/Label.h"
#include "framework/Architecture/Flow/PopUp/PopUpKey.h"
#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/Events/Channels.h"
#include "framework/Localize/Localizer.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/Sound/SoundManager.h"
#include "framework/Util/HapticActiveManager.h"
#include "framework/Util/RoutineRunner.h"
#include "game/Scripts/Battle/Runner/BattleSpeed.h"
#include "game/Scripts/Battle/Runner/EnemyWaves.h"
#include "game/Scripts/Battle/Runner/Rosters.h"
#include "game/Scripts/Battle/Runner/StageDressing.h"
#include "game/Scripts/Battle/Runner/TargetFinder.h"
#include "game/Scripts/Battle/Skills/SkillPlayer.h"
#include "game/Scripts/Battle/Stage/Castle.h"
#include "game/Scripts/Battle/Stage/EnergyCharger.h"
#include "game/Scripts/Battle/Stage/SpawnBtn.h"
#include "game/Scripts/Battle/Stage/StageReferrence.h"
#include "game/Scripts/Battle/Teams.h"
#include "game/Scripts/Events/GameChannels.h"

namespace vesk {
namespace {

/// Seconds from the last kill to the win, from the win to the reward, and from a loss to its outcome.
constexpr float kLastKillDelay = 2;
constexpr float kRewardDelay = 1;
constexpr float kLoseDelay = 1;

}  // namespace

void DungeonManager::Describe(Fields& f) {
  f("stage", _stage);
  f("mySpawner", _mySpawner);
  f("enemySpawnerX", _enemySpawnerX);
  f("bossSpawner", _bossSpawner);
  f("stageUI", _stageUI);
  f("headerUI", _headerUI);
  f("footerUI", _footerUI);
  f("retireBtn", _retireBtn);
  f("spawnBtns", _spawnBtns);
  f.Check(!_spawnBtns.empty(), "there must be a spawn button");
  f("energyCharger", _energyCharger);
  f("killCountTextObj", _killCountTextObj);
  f("killCountText", _killCountText);
  f("onMyCastleBroken", _onMyCastleBroken);
  f("onDamangeMyCastle", _onDamangeMyCastle);
  f("onKillEnemySoldier", _onKillEnemySoldier);
  f("onDamageBoss", _onDamageBoss);
  f("BrokenMyCastle", _BrokenMyCastle);
  f("DamangeMyCastle", _DamangeMyCastle);
  f("KillEnemySoldier", _KillEnemySoldier);
  f("DamageBoss", _DamageBoss);
  f("bossName", _bossName);
  f("bossProgress", _bossProgress);
  f("bossProgressGroup", _bossProgressGroup);
  f("bossStoneRange", _bossStoneRange);
  f("bossStoneLevel", _bossStoneLevel);
  _lane.Describe(f);
}

void DungeonManager::Started() {
  // The responses are added here and not in `SetUP`, which runs for every dungeon: added there, a
  // kill in the second dungeon would be counted twice.
  _onMyCastleBroken->AddResponse(this, &DungeonManager::Lose);
  _onKillEnemySoldier->AddResponse(this, &DungeonManager::OnKillEnemy);
  _onDamangeMyCastle->AddResponse(this, &HapticActiveManager::Impact);
  _onDamageBoss->AddResponse(this, &DungeonManager::OnBossDamaged);
}

void DungeonManager::SetUP(int id, const DungeonLevelData& level, SoldierOrderType orderType,
                           const BattleModeConfig& battleModeConfig, Sprite gemIcon, Outcome onLose, Outcome onWin,
                           float spawnOffsetY, SkillPlayer& skillPlayer) {
  _id = id;
  _level = level;
  _myDeck = level.MySoldiers();
  _enemyDeck = level.EnemySoldiers();
  _battleModeConfig = battleModeConfig;
  _skillPlayer = skillPlayer;
  _gemIcon = std::move(gemIcon);
  _onLose = std::move(onLose);
  _onWin = std::move(onWin);
  _spawnOffsetY = spawnOffsetY;
  _killCount = 0;
  _enemySpawnTime = 0;
  _isPlaying = false;
  _hasOutcome = false;

  // The threshold is inclusive: if it is 5, a boss stage of level 5 passes the wider range on and
  // one of level 4 passes 0.
  const bool widensStones = IsBossStage() && level.Level >= _bossStoneLevel;
  _skillCaster.SetUP(skillPlayer, _myDeck, battleModeConfig.DamageRate, *_energyCharger,
                     widensStones ? _bossStoneRange : 0);
  _playerSpawner.SetUP(*_mySpawner, battleModeConfig, GameEvent{}, _lane.fixedDirection);
  _spawnPanel.SetUP(_spawnBtns, *_energyCharger, _myDeck, nullptr,
                    [self = Ref(*this)](int kind) { self->OnClickSpawn(kind); });

  SetUpCastle();
  _energyCharger->SetUP(level.EnergyChargeSpeed, battleModeConfig.FoodRate, level.MyDeck->DefaultChargeEnergy);
  _stage->Updates = {*_energyCharger, *_stage->CastleL};
  // Emptied before `SetUpBoss` runs, which puts the boss into the enemy list; the other way round
  // it would be lost from the loop.
  _stage->PlayerList.clear();
  _stage->EnemyList.clear();

  _timetable = MakeTimetable(level, orderType);
  if (orderType == SoldierOrderType::Boss) SetUpBoss();
  // A boss stage needs one kill, and any other as many as the timetable has entries. The number is
  // taken now because `SpawnDueEnemies` removes entries as it goes.
  _enemyTotalCount = orderType == SoldierOrderType::Boss ? 1 : static_cast<int>(_timetable.size());
  ShowCounters(orderType);

  _stageUI->SetActive(true);
  _headerUI->SetActive(true);
  _footerUI->SetActive(true);
  _retireBtn->SetActive(true);
  // Play goes on only after the castle, the lists and the timetable are ready, since `Step` uses
  // them all from its next call.
  _isPlaying = true;
  _energyCharger->Run();
  _spawnPanel.Refresh();
}

void DungeonManager::SetUpCastle() {
  DressOpenField(*_stage, _level->BGTemplate, _level->CastleTemplate);
  Castle& castle = *_stage->CastleL;
  castle.GetNode().SetActive(true);
  // A level's 500 hit points with a castle rate of 1.2 give 600.
  castle.SetUP(_level->HP * _battleModeConfig->CastleHPRate, false, _DamangeMyCastle.Get(), _BrokenMyCastle.Get());
}

void DungeonManager::SetUpBoss() {
  const BossInfo& info = *_level->Boss;
  const BossData boss = ScaledBoss(info, _level->Level);
  Soldier& unit = info.Template.Instantiate(_stage->SoldierParent.Get(), _bossSpawner->WorldPosition());
  unit.SetUPAsBoss(boss, 0, kEnemyTeam, false, _DamageBoss.Get(), _KillEnemySoldier.Get());
  unit.SetFixed({-1, 0}, nullptr);
  // The list is still empty here, so the boss becomes its first entry, and `OnBossDamaged` relies
  // on that.
  _stage->EnemyList.emplace_back(unit);

  // The hit points after scaling to the level, kept as the full length of the boss's bar.
  _bossDataHP = boss.HP;
  _bossName->SetText(Localizer::Localize(info.Name()));
  _bossProgress->SetFillAmount(1);
  SoundManager::Instance()->Play("boss_roar");
}

void DungeonManager::ShowCounters(SoldierOrderType orderType) {
  const bool isBoss = orderType == SoldierOrderType::Boss;
  _bossProgressGroup->SetActive(isBoss);
  _killCountTextObj->SetActive(!isBoss);
  RefreshKillCount();
}

void DungeonManager::RefreshKillCount() { _killCountText->SetText(Format("{0}/{1}", _killCount, _enemyTotalCount)); }

void DungeonManager::OnClickSpawn(int kind) {
  if (!_isPlaying || !_spawnPanel.TryPay(kind)) return;
  SpawnPlayerSoldier(_spawnPanel.Kind(kind));
  SoundManager::Instance()->Play("spawn");
  HapticActiveManager::Impact();
}

void DungeonManager::SpawnHero(const OwnedHero& hero, float equipmentDamageEffect, float equipmentHPEffect,
                               float criticalRate) {
  if (_isPlaying) {
    // The deck's first soldier goes along with the hero, so the deck must not be empty. Unlike in
    // the story battle, no move speed is given.
    _playerSpawner.SpawnHero(hero, _myDeck.front(), {equipmentDamageEffect, equipmentHPEffect, criticalRate});
  }
}

void DungeonManager::Step() {
  if (!_isPlaying) return;
  const float deltaTime = BattleDeltaTime(GameConstant::Get().SpeedUpRate);
  // A standstill holds the timetable back in a boss stage too, even though the enemies there are
  // not frozen.
  if (!IsTimeStopped()) _enemySpawnTime += deltaTime;
  SpendSpeedUp();

  // Unlike the story's, this walk goes on when the castle falls: the kill rule and the fall each end a battle only
  // once, whichever comes first.
  StepUpdates(_stage->Updates, deltaTime, [] { return true; });
  // `_isPlaying` is not asked again, so a frame in which the castle falls is still played to its
  // end and the loop stops with the next one.
  StepPlayerUnits(deltaTime);
  StepEnemyUnits(deltaTime);
  SpawnDueEnemies();
  _spawnPanel.Refresh();
  _skillPlayer->UPD(deltaTime);
}

void DungeonManager::StepPlayerUnits(float deltaTime) {
  // There is no enemy castle to aim for, so the finder gets null in its place. On an empty field
  // it has nothing to offer, and `AimOnOpenRoad` is used here instead of the lane's `Aim`.
  const TargetFinder enemies(_stage->EnemyList, nullptr);
  const float centreY = _enemySpawnerX->WorldPosition().y;
  StepSoldiers(_stage->PlayerList, [&](Soldier& unit) {
    _lane.AimOnOpenRoad(unit, enemies.GetNearestTarget(unit.Position(), unit.LastTarget()), centreY);
    unit.UPD(deltaTime);
  });
}

void DungeonManager::StepEnemyUnits(float deltaTime) {
  if (AreEnemiesFrozen()) return StepSoldiers(_stage->EnemyList, [](Soldier& unit) { unit.Freeze(); });

  const TargetFinder players(_stage->PlayerList, _stage->CastleL.Get());
  StepSoldiers(_stage->EnemyList, [&](Soldier& unit) {
    // Enemies get their target directly, without the lane that guides the player's units.
    unit.SetTarget(players.GetNearestTarget(unit.Position(), unit.LastTarget()));
    unit.UPD(deltaTime);
  });
}

void DungeonManager::SpawnDueEnemies() {
  const Vec2 gate = _enemySpawnerX->WorldPosition();
  // The predicate spawns as well as selects: an entry that is due leaves the timetable in the same
  // pass, so it cannot spawn twice. With the clock at 5, entries at 3 and 5 go and one at 7 stays,
  // whatever their order in the list.
  std::erase_if(_timetable, [&](const DungeonSpawn& spawn) {
    if (spawn.time > _enemySpawnTime) return false;
    const SoldierData* kind = spawn.kind < std::ssize(_enemyDeck) ? &_enemyDeck[spawn.kind] : nullptr;
    if (kind) {
      // The width is centred on the gate: 3 gives an offset between -1.5 and 1.5.
      const float offset = GameRandom().Range(-_spawnOffsetY / 2, _spawnOffsetY / 2);
      SpawnEnemy(*kind, gate + Vec2{0, offset}, Format("Enemy_{0}_{0}", _enemyIndex), *_KillEnemySoldier);
      // `SetUP` does not reset the index, so the numbers in the names run on from one dungeon to
      // the next.
      ++_enemyIndex;
    }
    return true;
  });
}

bool DungeonManager::IsTimeStopped() const { return _skillPlayer->IsPlaying(SkillType::TimeStop); }

// In a boss stage the enemies, the boss among them, keep moving and fighting through a standstill.
bool DungeonManager::AreEnemiesFrozen() const { return IsTimeStopped() && !IsBossStage(); }

void DungeonManager::OnKillEnemy() {
  // Kills after the end are ignored, so the counter stays as it was when the battle was decided.
  if (_hasOutcome) return;
  ++_killCount;
  RefreshKillCount();
  // The count must be tested first, because `DeactivateOnEnd` records the outcome as it answers.
  // Swapped, the first kill out of 20 would end the battle.
  if (_killCount < _enemyTotalCount || !DeactivateOnEnd()) return;
  RoutineRunner::Instance()->Run(Win());
}

void DungeonManager::OnBossDamaged() {
  // The bar follows the first enemy, who is the boss while it stands; once the field is clear there is nothing to show.
  if (_stage->EnemyList.empty() || !_stage->EnemyList.front()) return;
  // A boss with 250 of its 1000 hit points left fills a quarter of the bar.
  _bossProgress->SetFillAmount(static_cast<float>(_stage->EnemyList.front()->HP() / _bossDataHP));
}

// Giving up counts as a loss in full, with the same delay and the same outcome.
void DungeonManager::Retire() { Lose(); }

void DungeonManager::Lose() {
  if (!DeactivateOnEnd()) return;
  RoutineRunner::Instance()->Run(CallAfter(kLoseDelay, _onLose));
  Disband(_stage->PlayerList);
}

bool DungeonManager::DeactivateOnEnd() {
  if (std::exchange(_hasOutcome, true)) return false;
  // `Step` returns at once from now on; what is left of the ending runs on the routine runner,
  // which does not depend on play.
  _isPlaying = false;
  _energyCharger->Stop();
  _headerUI->SetActive(false);
  _retireBtn->SetActive(false);
  PopUpManager::Instance()->Close(PopUpKey::RETIRE);
  _spawnPanel.HideCursors();
  // No longer stepped, a falling stone would hang in the sky.
  _skillCaster.RemoveAllEffects();
  return true;
}

Routine DungeonManager::Win() {
  co_await Seconds{kLastKillDelay};
  // The enemies still standing are deleted, except for a boss, which only leaves the list with the
  // rest.
  StepSoldiers(_stage->EnemyList, [](Soldier& unit) {
    if (!unit.IsBoss) unit.Delete();
  });
  _stage->EnemyList.clear();
  SoundManager::Instance()->ChangeBGM("bgm_select");

  co_await Seconds{kRewardDelay};
  SoundManager::Instance()->Play("battle_win");
  // Every close of a pop-up calls its callback, on whatever copy it holds; the reward is paid for the first.
  const auto claim = [onWin = std::make_shared<Outcome>(std::exchange(_onWin, nullptr))] {
    if (const Outcome outcome = std::exchange(*onWin, nullptr)) outcome();
  };
  PopUpManager::Instance()->Open(PopUpKey::CLAIM_GEM, claim);
  OnShowReward().Raise(_level->GemRewarded, _gemIcon);
}

Signal<int, const Sprite&>& DungeonManager::OnShowReward() { return PerRun<Reward>().onShow; }

// The outcome is held by value, so a new `SetUP` during the delay cannot replace the one that is
// waiting.
Routine DungeonManager::CallAfter(float seconds, Outcome outcome) {
  co_await Seconds{seconds};
  if (outcome) outcome();
}

void DungeonManager::ResetStage() {
  _stageUI->SetActive(false);
  _headerUI->SetActive(false);
  _footerUI->SetActive(false);
  // The lists are cleared together with the soldiers they refer to, and the updates too, so
  // nothing of this dungeon is left to step. Another battle needs `SetUP` first.
  _stage->SoldierParent->DestroyChildren();
  _stage->PlayerList.clear();
  _stage->EnemyList.clear();
  _stage->Updates.clear();
}

}  // namespace vesk
