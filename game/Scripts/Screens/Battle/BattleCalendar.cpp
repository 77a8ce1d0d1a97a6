#include "game/Scripts/Screens/Battle/BattleCalendar.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/Util/RoutineRunner.h"
#include "game/Scripts/Battle/BattleManager.h"
#include "game/Scripts/Battle/Stage/StageReferrence.h"
#include "game/Scripts/Models/Progress/ModelRaceProgress.h"
#include "game/Scripts/PlayMode/PlayModeManager.h"
#include "game/Scripts/PopUps/Modes/PopUpEnterEvent.h"
#include "game/Scripts/PopUps/Modes/PopUpRaceRanking.h"
#include "game/Scripts/Screens/Battle/ModeFlows.h"
#include "game/Scripts/Views/Modes/EventIconView.h"
#include "game/Scripts/Views/Modes/RaceRankingListItemView.h"

namespace vesk {
namespace {

constexpr float kSecondsBeforeClassic = 1;

PopUpManager& PopUps() { return *PopUpManager::Instance(); }
PlayModeManager& Manager() { return *PlayModeManager::Instance(); }

bool IsFinalRankingShown() {
  const Ref<PopUpRaceRankingResult> result = PopUps().Get<PopUpRaceRankingResult>(PopUpKey::RACE_RESULT);
  return result && result->GetNode().IsActive();
}

}  // namespace

void BattleCalendar::Describe(Fields& f) {
  f("battleManager", _battleManager);
  f("eventIconView", _eventIconView);
  f("raceRankingListShortView", _raceRankingListShortView);
  f("idle", _idle);
  f("medalButton", _medalButton);
}

bool BattleCalendar::IsIdle() const { return _idle->IsActive(); }

void BattleCalendar::Init() {
  if (ModelLevelOfStage::IsUnlockEventMode()) PlayModeManager::ActivateEvent();
  ShowIcon();
  _eventIconView->OnClick = [self = Ref(this)] {
    if (self) self->OnEventIconClicked();
  };
  Manager().OnTimeUpdated.Add(this, &BattleCalendar::OnTimeUpdated);
}

void BattleCalendar::Leave() {
  _eventIconView->OnClick = nullptr;
  Manager().OnTimeUpdated.Remove(this, &BattleCalendar::OnTimeUpdated);
}

void BattleCalendar::SetUp() {
  // The race opens at the very set-up that finds the story there, not at the next visit of the screen.
  if (ModelLevelOfStage::IsUnlockEventMode()) PlayModeManager::ActivateEvent();
  _eventIconView->GetNode().SetActive(PlayModeManager::IsActivatedEvent());
  _medalButton->SetActive(PlayModeManager::IsActivatedEvent());
  const bool isRace = PlayModeManager::GetPlayMode() == ModeWQ::Race;
  _raceRankingListShortView->GetNode().SetActive(isRace);
  if (isRace) _raceRankingListShortView->SetUP();
  CheckRace();
  OnTimeUpdated();
}

void BattleCalendar::HideForBattle() {
  _eventIconView->GetNode().SetActive(false);
  _medalButton->SetActive(false);
  _raceRankingListShortView->GetNode().SetActive(false);
}

// In the race's or the event's hours, the icon shows it and its time left; otherwise the time until the next opens.
// The race's time greys while its own window has not begun, or has ended, within its hours.
void BattleCalendar::ShowIcon() {
  const bool isOpen = PlayModeManager::IsRaceOrEventOpen();
  const bool isRaceState = PlayModeManager::CurrentEventState() == CalendarState::RaceOpen;
  _eventIconView->SetTimeActive(isOpen && !(isRaceState && !GetModel<ModelRaceProgress>().Data.IsEventTime()));
  _eventIconView->SetIcon(Manager().GetLatestIconOutline());
  _eventIconView->SetTime(isOpen ? PlayModeManager::LeftTimeToEndLatestEvent()
                                 : PlayModeManager::LeftTimeToStartNextEvent());
}

void BattleCalendar::OnTimeUpdated() {
  if (IsFinalRankingShown()) return;
  ShowIcon();
  // Not only while a battle is played: from the battle button to the claimed result, so that a window that closes
  // meanwhile neither cuts the result off nor starts a battle in a mode that has ended.
  if (IsIdle()) CheckRace();
}

void BattleCalendar::CheckRace() {
  if (IsFinalRankingShown()) return;
  if (PlayModeManager::IsJoinedRace() && PlayModeManager::IsRaceFinished()) {
    ShowFinalRanking();
  } else if (PlayModeManager::IsRaceFinished()) {
    Manager().EndRace(Manager().GetMeRankIndex());
  }
  if (PlayModeManager::IsEventFinished()) Manager().EndEvent();
}

void BattleCalendar::ShowFinalRanking() {
  Manager().UpdateOnlineStates();
  PopUpRaceRankingResult& result = *PopUps().Get<PopUpRaceRankingResult>(PopUpKey::RACE_RESULT);
  result.SetRankingList(Manager().GetRankingRows(), {});
  PopUps().Open(PopUpKey::RACE_RESULT, [self = Ref(this)] {
    if (self) self->OnFinalRankingClosed();
  });
}

void BattleCalendar::OnFinalRankingClosed() {
  if (_battleManager->IsPlaying()) _battleManager->EndGame();
  // Settled once: the race is left here, so no later check finds it again.
  Manager().EndRace(Manager().GetMeRankIndex());
  if (PlayModeManager::IsInEndedRace()) StageReferrence::Instance()->BattleBtn->SetInteractable(false);
  QZ::Util::RoutineRunner::Instance()->WaitRun([] { PlayModeManager::Instance()->BackToClassic(); },
                                               kSecondsBeforeClassic);
}

void BattleCalendar::LeaveMode() {
  if (_battleManager->IsPlaying()) _battleManager->EndGame();
  Manager().BackToClassic();
}

void BattleCalendar::OnEventIconClicked() {
  const ModeWQ mode = PlayModeManager::GetPlayMode();
  if (!PlayModeManager::IsRaceOrEventOpen()) {
    PopUpBeforeEvent& notice = *PopUps().Get<PopUpBeforeEvent>(PopUpKey::BEFORE_EVENT_START);
    notice.SetTime(PlayModeManager::LeftTimeToStartNextEvent());
    notice.SetIcon(Manager().GetLatestIcon());
    PopUps().Open(PopUpKey::BEFORE_EVENT_START);
    return;
  }
  const auto leave = [self = Ref(this)] {
    if (self) self->LeaveMode();
  };
  if (mode == ModeWQ::Race && PlayModeManager::IsJoinedRace()) return ModeFlows::OpenRaceRanking(leave);
  if (mode == ModeWQ::Event && PlayModeManager::IsJoinedEvent()) return ModeFlows::OpenEventMissionList(leave);

  PopUpEnterEvent& invitation = *PopUps().Get<PopUpEnterEvent>(PopUpKey::ENTER_EVENT);
  invitation.SetTitle(PlayModeManager::LatestTitle());
  invitation.SetTime(PlayModeManager::LeftTimeToEndLatestEvent());
  invitation.SetIcon(Manager().GetLatestIcon());
  PopUps().Open(PopUpKey::ENTER_EVENT, {}, [] {
    PopUps().Close(PopUpKey::ENTER_EVENT);
    PlayModeManager& manager = *PlayModeManager::Instance();
    manager.SetPlayMode(manager.JoinNext());
  });
}

}  // namespace vesk
