/*
 * Takes a battle through its start, its continue and its endings. `PlayGame` turns play on and
 * fills the charger. `Win`, `Lose` and `Retire` all pass through `DeactivateOnEnd`, which admits
 * the first of them, stops play and tidies the stage; a delayed routine then shows the result and
 * raises its channel. `Pause` stops play without recording an outcome, and that is what leaves
 * `Revive` possible.
 */
#include "engine/ui/Button.h"
#include "framework/Architecture/Flow/PopUp/PopUpKey.h"
#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/Events/Channels.h"
#include "framework/Events/GameEvents.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/Sound/SoundManager.h"
#include "framework/Util/RoutineRunner.h"
#include "game/Scripts/Battle/BattleManager.h"
#include "game/Scripts/Battle/Runner/Rosters.h"
#include "game/Scripts/Battle/Runner/StageDressing.h"
#include "game/Scripts/Battle/Skills/EnemyPush.h"
#include "game/Scripts/Battle/Stage/Castle.h"
#include "game/Scripts/Battle/Stage/EnergyCharger.h"
#include "game/Scripts/Models/Player/BonusStates.h"
#include "game/Scripts/Models/Progress/ModelLevelOfStage.h"
#include "game/Scripts/Models/Progress/ModelPlayerDeck.h"
#include "game/Scripts/UIs/Widgets/UISwitcher.h"

namespace vesk {
namespace {

/// Seconds from the end of play to the result: a castle takes its time to crumble.
constexpr float kFallResultDelay = 2;
constexpr float kRetireResultDelay = 0.6F;

}  // namespace

void BattleManager::HideActiveUISwitcher() { Show(Phase::Banner); }

void BattleManager::PlayEvent() {
  _timeFromEnemyFirstSpawn = 0;
  if (!IsTutorialBattle()) Announce(EventKind::START);
}

void BattleManager::PlayGame() {
  SoundManager::Instance()->ChangeBGM("bgm_battle");
  _timeFromEnemyFirstSpawn = 0;
  _isSoldierSpeech = false;
  _isPlaying = true;
  Show(Phase::Playing);
  // Set at every start, because `DeactivateOnEnd` has hidden the button at the end of the battle
  // before.
  _stage->RetireBtn->GetNode().SetActive(_canRetire);

  // Read once, so a bonus that runs out during the battle still counts as running. It must come
  // before `StartEnergy`, which looks at `ProductBonus`.
  CoinBonus = GetModel<ModelBonusCashState>().Data.IsActivated();
  ProductBonus = GetModel<ModelBonusProductState>().Data.IsActivated();
  ShowBonuses(*_stage, CoinBonus, ProductBonus);

  const float rate =
      _playerDeckInfo->UpgradeParameterInfo->CalcEnergyChargeSpeed(_playerDeckParams->LvOfEnergyChargeSpeed);
  _stage->EnergyCharger->SetUP(rate, _battleModeConfig->FoodRate, StartEnergy());
  _stage->EnergyCharger->Run();
  _spawnPanel.Refresh();
}

int BattleManager::StartEnergy() {
  const GameConstant& tuning = GameConstant::Get();
  int energy = _playerDeckInfo->SoldierPackInfo->DefaultChargeEnergy;
  const bool isFirstRank = GetModel<ModelLevelOfStage>().Data.Timeline == 0 && _playerDeckParams->SoldierGrade == 0;
  // With a default of 5, a first-rank gift of 3 and a product bonus of 10, the battle starts with
  // 18 energy, or with 15 in the tutorial.
  if (isFirstRank && !IsTutorialBattle()) energy += tuning.StageBaseFood_1_1;
  if (ProductBonus) energy += tuning.BonusProductCount;
  return energy;
}

void BattleManager::Win() {
  if (!DeactivateOnEnd()) return;
  RoutineRunner::Instance()->Run(ShowResult(kFallResultDelay, Phase::WinResult, _ShowWinResultEvent));
  Disband(_stage->EnemyList);
  // A tutorial win is not announced, whereas a loss or a retirement is announced in any battle.
  if (!IsTutorialBattle()) Announce(EventKind::COMPLETE);
}

void BattleManager::Lose() {
  if (!DeactivateOnEnd()) return;
  RoutineRunner::Instance()->Run(ShowResult(kFallResultDelay, Phase::LoseResult, _ShowLoseResultEvent));
  Disband(_stage->PlayerList);
  Announce(EventKind::GAME_OVER);
}

void BattleManager::Retire() {
  if (!DeactivateOnEnd()) return;
  RoutineRunner::Instance()->Run(ShowResult(kRetireResultDelay, Phase::LoseResult, _ShowLoseResultEvent));
  Disband(_stage->PlayerList);
  Announce(EventKind::RETIRE);
}

bool BattleManager::DeactivateOnEnd() {
  // The exchange returns the old mark: the first caller gets false and goes on, and a later one
  // gets true and leaves without touching the result already under way.
  if (std::exchange(_hasOutcome, true)) return false;
  Pause();
  _stage->HideEnergyClaim();
  _stage->RetireBtn->GetNode().SetActive(false);
  PopUpManager::Instance()->Close(PopUpKey::RETIRE);
  if (EnergyCharger::IsFirstTime()) EnergyCharger::SetIsFirstTime(false);
  // The tutorial skips this phase and keeps its present screen until the result is shown.
  if (!IsTutorialBattle()) Show(Phase::Ended);
  _spawnPanel.HideCursors();
  // No longer stepped, a falling stone would hang in the sky.
  _skillCaster.RemoveAllEffects();
  return true;
}

// The arguments are taken by value, so the suspended routine owns them after its caller has
// returned.
Routine BattleManager::ShowResult(float delay, Phase phase, Ref<GameEvent_> channel) {
  co_await Seconds{delay};
  Show(phase);
  channel->Raise(VOID::_);
}

void BattleManager::Pause() {
  _isPlaying = false;
  _stage->EnergyCharger->Stop();
}

void BattleManager::Revive() {
  // Once an outcome is recorded, its result is already on the way and play must not resume under
  // it.
  if (_hasOutcome) return;
  // The loop has not run since the castle fell, so it is still among the updates.
  _stage->CastleL->SetUP(PlayerCastleHP(), false, _DamangeMyCastle.Get(), _BrokenMyCastle.Get());
  _stage->ReviveCastleEffect.Instantiate(&_stage->CastleL->GetNode());
  SoundManager::Instance()->Play("skill_one_push");
  PushEnemiesBack();
  // Reloading the skills has ended the standstill without a word.
  _skillCaster.RemoveEffects(SkillType::TimeStop);

  // Play resumes without `PlayGame`, so the play time, the waves and the bonuses carry on from
  // where the castle fell.
  _isPlaying = true;
  _stage->EnergyCharger->Add(GameConstant::Get().ContinueProductAdd);
  _stage->EnergyCharger->Run();
}

void BattleManager::EndGame() {
  _isPlaying = false;
  _stage->SoldierParent->DestroyChildren();
}

void BattleManager::Show(Phase phase) { _uiSwitcher->SwitchUI(static_cast<int>(phase)); }

void BattleManager::Announce(const char* name) {
  _event.Name = name;
  // `_event` is renamed for each announcement, so listeners get a copy that the next one cannot
  // change.
  GameEvents::OnEvent().Raise(_event.Clone());
}

}  // namespace vesk
