#include "game/Scripts/PlayMode/EventMissionCompleter.h"

#include "engine/core/PerRun.h"
#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/Events/Channels.h"
#include "game/Scripts/MasterDatas/Modes/EventListInfo.h"
#include "game/Scripts/Models/Progress/ModelEventProgress.h"
#include "game/Scripts/PlayMode/PlayModeManager.h"

namespace vesk {
namespace {

PlayerDeckData& EventDeck() { return GetModel<ModelEventProgress>().Data.PlayerUpgradeProgress; }

}  // namespace

void EventMissionCompleter::Describe(Fields& f) {
  f("onWinBattle", _onWinBattle);
  f("claimMissionCompleteGem", _claimMissionCompleteGem);
  f("claimMissionCompletePotion", _claimMissionCompletePotion);
}

void EventMissionCompleter::Started() {
  OnModeChanged(PlayModeManager::GetPlayMode());
  PlayModeManager::Instance()->OnModeChanged.Add(this, &EventMissionCompleter::OnModeChanged);
}

// Removed first and added again, so that a return to the same mode never hears one win twice.
void EventMissionCompleter::OnModeChanged(ModeWQ mode) {
  EventDeck().OnUnlockSoldier.RemoveAll(this);
  _onWinBattle->Response.RemoveAll(this);
  if (mode != ModeWQ::Event) return;
  EventDeck().OnUnlockSoldier.Add(this, &EventMissionCompleter::OnUnlockSoldier);
  _onWinBattle->AddResponse(this, &EventMissionCompleter::OnWinBattle);
}

template <class IsDone>
int EventMissionCompleter::FirstDone(IsDone isDone) {
  const std::vector<EventMissionInfo>& missions = PlayModeManager::GetEventInfo().Missions;
  for (int i = 0; i < std::ssize(missions); ++i) {
    if (!PlayModeManager::IsClaimedEventReward(i) && isDone(missions[i])) return i;
  }
  return -1;
}

void EventMissionCompleter::OnWinBattle() {
  // The battle that was won is still the record's own at this moment.
  const int reached = PlayModeManager::GetLevelOfStageData(ModeWQ::Event).Battle;
  Complete(FirstDone([reached](const EventMissionInfo& mission) {
    return mission.Type == EventMissionType::WinBattle && mission.TargetValue1 <= reached;
  }));
}

void EventMissionCompleter::OnUnlockSoldier(int index) {
  const int rank = EventDeck().SoldierGrade;
  Complete(FirstDone([rank, index](const EventMissionInfo& mission) {
    return mission.Type == EventMissionType::UnlockSoldier && mission.TargetValue1 == rank &&
           mission.TargetValue2 == index;
  }));
}

void EventMissionCompleter::Complete(int index) {
  if (index < 0) return;
  const EventMissionListItemViewData row = PlayModeManager::GetMissionRows()[static_cast<std::size_t>(index)];
  Pay(index);
  PopUpManager::Instance()->Open(PopUpKey::EVENT_MISSION_COMPLETE);
  OnComplete().Raise(row);
}

Signal<const EventMissionListItemViewData&>& EventMissionCompleter::OnComplete() {
  struct Completed {
    Signal<const EventMissionListItemViewData&> onComplete;
  };
  return PerRun<Completed>().onComplete;
}

// Paid in the frame of the win or the recruit that did it, so that the notice's time on screen is never a time in which
// a crash could keep the one and lose the other.
void EventMissionCompleter::Pay(int index) {
  const EventMissionInfo& mission = PlayModeManager::GetEventInfo().Missions[static_cast<std::size_t>(index)];
  PlayModeManager::ClaimEventReward(index);
  if (mission.RewardType == EventMissionRewardType::Gem) _claimMissionCompleteGem->Raise(mission.RewardValue);
  if (mission.RewardType == EventMissionRewardType::Potion) _claimMissionCompletePotion->Raise(mission.RewardValue);
  // The claim and its goods reach the disk together.
  Models::Instance()->SaveAtEndOfFrame();
}

}  // namespace vesk
