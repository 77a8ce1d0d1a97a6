/*
 * Runs the loop around a battle. `SetUp` clears the field, shows the idle view and prepares the
 * selected battle; the battle button locks navigation and starts a routine that shows the banner,
 * waits, and lets the battle play. `BattleEnding` then leads back: `OnClaimed` refreshes the
 * progress, sets up again and starts a follow-up prompt, while `OnAbandoned` only sets up again.
 * The selected battle lives in the mode's progress data and not in the screen, so `Next`, `Prev`
 * and a win all change the same value.
 */
#include "game/Scripts/Screens/Battle/ScreenBattle.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/EventSystem/EventManager.h"
#include "framework/Events/Channels.h"
#include "framework/Localize/Localizer.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/Sound/SoundManager.h"
#include "framework/Util/DTTM.h"
#include "game/Scripts/Ads/ButtonAdEnergy.h"
#include "game/Scripts/Ads/FlyingReward.h"
#include "game/Scripts/Battle/BattleManager.h"
#include "game/Scripts/Battle/Stage/StageReferrence.h"
#include "game/Scripts/Models/Counters/RewardedAdCounts.h"
#include "game/Scripts/Models/Progress/ModelEventProgress.h"
#include "game/Scripts/PlayMode/PlayModeManager.h"
#include "game/Scripts/Screens/Battle/BattleAbilities.h"
#include "game/Scripts/Screens/Battle/BattleCalendar.h"
#include "game/Scripts/Screens/Battle/BattleEnding.h"
#include "game/Scripts/Screens/Battle/BattleSetUp.h"
#include "game/Scripts/Screens/Battle/FollowUpPrompts.h"
#include "game/Scripts/UIs/Shell/References.h"
#include "game/Scripts/UIs/Widgets/LockNotice.h"
#include "game/Scripts/Views/Battle/BattleProgress.h"
#include "game/Scripts/Views/Battle/PreBattle.h"
#include "game/Scripts/Views/Battle/SpeedUpViewPresenter.h"
#include "game/Tutorial/TutorialManager.h"

namespace vesk {
namespace {

StageReferrence& Stage() { return *StageReferrence::Instance(); }

bool IsClassic() { return PlayModeManager::GetPlayMode() == ModeWQ::Classic; }

void ShowStageButtons(const LevelOfStageData& progress) {
  // At `Battle` 0 there is nothing to choose between, so both arrows are hidden. Otherwise both
  // are shown, and the one that leads nowhere is disabled.
  const bool hasChoice = progress.Battle > 0;
  Stage().PrevBattleBtn->GetNode().SetActive(hasChoice);
  Stage().NextBattleBtn->GetNode().SetActive(hasChoice);
  Stage().PrevBattleBtn->SetInteractable(progress.HasPrevBattle());
  Stage().NextBattleBtn->SetInteractable(progress.HasNextBattle());
}

/// An event's medal is timed from its first battle.
void StampEventStart() {
  EventProgressData& event = GetModel<ModelEventProgress>().Data;
  // The minimum date stands for not started. Later battles find a real date and leave it, so the
  // medal's minutes run from the first.
  if (event.StartTime != DateTime::MinValue()) return;
  event.StartTime = DTTM::Now();
  LogError("StartTime " + event.StartTime.ToText());
}

}  // namespace

void ScreenBattle::Describe(Fields& f) {
  f("battleManager", _battleManager);
  f("setUp", _setUp);
  f("abilities", _abilities);
  f("ending", _ending);
  f("calendar", _calendar);
  f("battleProgress", _battleProgress);
  f("preBattle", _preBattle);
  f.Optional("flyingReward", _flyingReward);
  f("preBattleObjects", _preBattleObjects);
  f("inGameObj", _inGameObj);
  f("tutorialBriefing", _tutorialBriefing);
  f("tutorialArrow", _tutorialArrow);
  f("raceComingIconView", _raceComingIconView);
  f("raceComingText", _raceComingText);
  f("raceComingButton", _raceComingButton);
  f("ReadyEvent", _ReadyEvent);
  f("StartEvent", _StartEvent);
}

void ScreenBattle::_Init() {
  // The remote configuration may have switched the tutorial on since the game began.
  if (const Ref<TutorialManager> tutorial = TutorialManager::Instance()) tutorial->Init();
  // Each listener added here is removed in `_Leave`. The stage's buttons are reached through a
  // shared instance, and without the removal a second visit would answer one tap twice.
  Stage().NextBattleBtn->OnClick.Add(this, &ScreenBattle::Next);
  Stage().PrevBattleBtn->OnClick.Add(this, &ScreenBattle::Prev);
  Stage().BattleBtn->OnClick.Add(this, &ScreenBattle::OnClickBattleBtn);
  _raceComingButton->OnClick.Add(this, &ScreenBattle::OnRaceComingTapped);
  _ending->OnAbandoned.Add(this, &ScreenBattle::SetUp);
  _ending->OnClaimed.Add(this, &ScreenBattle::EndGame);
  // Must precede `SetUp`, which already uses the calendar.
  _calendar->Init();
  SetUp();
  // Raised last, when the first battle is prepared and the view is in place.
  _ReadyEvent->Raise(VOID::_);
}

void ScreenBattle::_Leave() {
  Stage().NextBattleBtn->OnClick.RemoveAll(this);
  Stage().PrevBattleBtn->OnClick.RemoveAll(this);
  Stage().BattleBtn->OnClick.RemoveAll(this);
  _raceComingButton->OnClick.RemoveAll(this);
  _ending->OnAbandoned.RemoveAll(this);
  _ending->OnClaimed.RemoveAll(this);
  _calendar->Leave();
}

void ScreenBattle::SetUp() {
  _battleManager->EndGame();
  // Undoes the lock taken in `OnClickBattleBtn`, so navigation is free again whichever way the
  // battle ended.
  References::Instance()->Navigation->Unlock();
  _abilities->SetUp();
  ShowPreBattleObjects(true);
  ShowView();
  // Comes after the abilities' own set-up, because their skill player is handed on to the battle
  // here.
  _setUp->SetUp(_abilities->Skills());
  _calendar->SetUp();
}

void ScreenBattle::ShowView() {
  const LevelOfStageData& progress = PlayModeManager::GetLevelOfStageData();
  ShowStageButtons(progress);
  Stage().BattleBtn->SetInteractable(!PlayModeManager::IsInEndedRace());
  // Battles count from zero inside and from one on screen: index 0 reads as battle 1.
  Localizer::Localize(*References::Instance()->HeaderText, "battle_num", progress.CurrentBattle() + 1);
  // Race and event always show it; classic only once it is active.
  Stage().SpeedUpViewPresenter->SetActive(!IsClassic() || SpeedUpViewPresenter::IsActive());
  if (IsClassic()) ShowViewOnNormalSetUp();
  ShowRaceComingHint();
  Stage().RetireBtn->GetNode().SetActive(false);
  if (_flyingReward) _flyingReward->SetView(false);
  // Stays hidden until `Play` turns it on after the banner.
  _inGameObj->SetActive(false);
}

void ScreenBattle::ShowViewOnNormalSetUp() {
  const bool isTutorial = _battleManager->IsTutorialBattle();
  References::Instance()->HeaderText->GetNode().SetActive(!isTutorial);
  _tutorialBriefing->SetActive(isTutorial);
  // The arrow gives way when the spoken lessons are on.
  _tutorialArrow->SetActive(isTutorial && !GameConstant::Get().EnableTutorialSpeech);
  if (isTutorial) Ev::EventManager::TriggerEvent("TutorialBattleStart");
}

void ScreenBattle::ShowRaceComingHint() {
  const GameConstant& tuning = GameConstant::Get();
  // `Timeline` counts from zero, so the current story is `Timeline` + 1 and the next is `Timeline`
  // + 2. If story 3 is needed, the hint appears from `Timeline` 1, while the player is in story 2,
  // and goes once the mode is unlocked.
  const int nextStoryNumber = GetModel<ModelLevelOfStage>().Data.Timeline + 2;
  const bool isNear = nextStoryNumber >= tuning.NeedStoryToUnlockEventMode;
  _raceComingIconView->SetActive(IsClassic() && isNear && !ModelLevelOfStage::IsUnlockEventMode());
  Localizer::Localize(*_raceComingText, "lock_sr", tuning.NeedStoryToUnlockEventMode, tuning.NeedRankToUnlockEventMode);
}

void ScreenBattle::OnRaceComingTapped() {
  const GameConstant& tuning = GameConstant::Get();
  LockNotice::Answer(*_raceComingIconView, Localizer::Localize("lock_line_race", tuning.NeedStoryToUnlockEventMode,
                                                               tuning.NeedRankToUnlockEventMode));
}

void ScreenBattle::Next() {
  LevelOfStageData& progress = PlayModeManager::GetLevelOfStageData();
  if (progress.HasNextBattle()) {
    progress.NextBattle();
    // The progress view is moved along only in classic.
    if (IsClassic()) _battleProgress->NextBattle();
  }
  // Runs even when there was no next battle, which simply prepares the same one again.
  SetUp();
}

void ScreenBattle::Prev() {
  LevelOfStageData& progress = PlayModeManager::GetLevelOfStageData();
  if (progress.HasPrevBattle()) {
    progress.PrevBattle();
    if (IsClassic()) _battleProgress->PrevBattle();
  }
  SetUp();
}

void ScreenBattle::EndGame() {
  _battleProgress->ViewUpdate();
  SetUp();
  // Comes last, so that a prompt or a switch of tab acts on the finished idle view and not on the
  // old battle.
  StartFollowUpPrompt();
}

void ScreenBattle::OnClickBattleBtn() {
  // Taken before the routine starts, so the player cannot navigate away during the banner.
  References::Instance()->Navigation->Lock();
  Ev::EventManager::TriggerEvent("StartBattle");
  Run(StartBattle());
}

// Everything before the wait prepares the banner; the battle itself begins only in `Play`, after
// `WaitTime` seconds.
Routine ScreenBattle::StartBattle() {
  Stage().EnergyClaimAdBtn->SetActive(EnergyRewardedAdCount::CheckCanReceive());
  ShowPreBattleObjects(false);
  _calendar->HideForBattle();
  _raceComingIconView->SetActive(false);
  // Stamped before the banner, so its waiting time counts towards the medal of the first battle.
  if (PlayModeManager::GetPlayMode() == ModeWQ::Event) StampEventStart();
  ShowBanner();
  co_await Seconds{_preBattle->WaitTime};
  Play();
}

void ScreenBattle::ShowBanner() {
  SoundManager::Instance()->Play("battle_start");
  _preBattle->View(_battleManager->GetPlayerDeck(), _battleManager->GetEnemyDeck());
  _battleManager->HideActiveUISwitcher();
  _battleManager->PlayEvent();
}

void ScreenBattle::Play() {
  // The in-game node is switched on before the start event and `PlayGame`, so both find it active.
  // The ability buttons come last, when the battle is already running.
  _inGameObj->SetActive(true);
  if (ButtonAdEnergy::IsFree()) Stage().EnergyClaimAdBtn->Get<ButtonAdEnergy>().Anim();
  if (_flyingReward) _flyingReward->Init();
  _StartEvent->Raise(VOID::_);
  _battleManager->PlayGame();
  _abilities->ShowButtons();
}

void ScreenBattle::ShowPreBattleObjects(bool shown) {
  for (const auto& node : _preBattleObjects) node->SetActive(shown);
}

}  // namespace vesk
