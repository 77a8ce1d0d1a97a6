/*
 * Routes questions about progress, deck, story and currency by play mode: race and event each have
 * a timed record, while classic uses the standing models. Started listens for delivered packs, and
 * Init prepares the race field and joins the ticker. From then on, ticks refresh the rivals when
 * due and drive the listeners of OnTimeUpdated.
 */
#include "game/Scripts/PlayMode/PlayModeManager.h"

#include "framework/Architecture/MasterData.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "framework/Events/Channels.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/Util/DTTM.h"
#include "framework/Util/TimeTicker.h"
#include "game/Scripts/MasterDatas/Modes/EventListInfo.h"
#include "game/Scripts/Models/Progress/ModelEventProgress.h"
#include "game/Scripts/Models/Progress/ModelRaceProgress.h"
#include "game/Scripts/Packs/PackDelivery.h"

namespace vesk {
namespace {

/// Null for the classic mode.
TimedModeProgress* TimedProgressOf(ModeWQ mode) {
  if (mode == ModeWQ::Race) return &GetModel<ModelRaceProgress>().Data;
  if (mode == ModeWQ::Event) return &GetModel<ModelEventProgress>().Data;
  return nullptr;
}

}  // namespace

void PlayModeManager::Describe(Fields& f) {
  // A scene without them has no calendar ticks and pays nothing.
  f.Optional("timeTickerID", _timeTickerID);
  f.Optional("ClaimResultReward", _ClaimResultReward);
  f.Optional("ClaimEventIAPPotion", _ClaimEventIAPPotion);
  f("raceIcon", _raceIcon);
  f("raceIconOutline", _raceIconOutline);
}

void PlayModeManager::Started() { PackDelivery::OnPackDelivered().Add(this, &PlayModeManager::OnPackDelivered); }

void PlayModeManager::Destroyed() {
  // Both signals are reached through static calls and not owned here, so a handler left behind
  // could be called on a destroyed object.
  TimeTicker::OnTick().RemoveAll(this);
  PackDelivery::OnPackDelivered().RemoveAll(this);
}

void PlayModeManager::Init() {
  _raceMemberProgresses.clear();
  _raceEventUpdateTimeFromHour = TimeSpan::FromHours(GameConstant::Get().RaceEventOnlineStateUpdateTimeHour);
  if (IsJoinedRace()) UpdateOnlineStates();
  // Init may run again to rebuild the field, but a second subscription would handle each tick
  // twice.
  if (_isTicking) return;
  _isTicking = true;
  TimeTicker::OnTick().Add(this, &PlayModeManager::OnTick);
}

void PlayModeManager::OnTick(const IntValueScriptable& id) {
  // Ticks of several ids can arrive here, and only the configured one counts. Without an id,
  // OnTimeUpdated is never raised.
  if (!_timeTickerID || id.Value != _timeTickerID->Value) return;
  const RaceProgressData& race = GetModel<ModelRaceProgress>().Data;
  // With an interval of one hour and a last update at 10:15, the first tick from 11:15 on
  // recomputes the field. A finished race is left as it stands.
  if (race.IsJoined && !IsRaceFinished() &&
      race.LastOnlineStateUpdatedAt + _raceEventUpdateTimeFromHour <= DTTM::Now()) {
    UpdateOnlineStates();
  }
  OnTimeUpdated.Raise();
}

LevelOfStageData& PlayModeManager::GetLevelOfStageData(ModeWQ mode) {
  // The result refers to the mode's own record, so a caller's changes go straight into that mode's
  // progress.
  TimedModeProgress* timed = TimedProgressOf(mode);
  return timed ? timed->Progress : GetModel<ModelLevelOfStage>().Data;
}

PlayerDeckData& PlayModeManager::GetPlayerDeckData(ModeWQ mode) {
  TimedModeProgress* timed = TimedProgressOf(mode);
  return timed ? timed->PlayerUpgradeProgress : GetModel<ModelPlayerDeck>().Data;
}

const StoryInfo& PlayModeManager::GetStoryInfo() { return GetStoryInfo(GetLevelOfStageData().Timeline); }

const StoryInfo& PlayModeManager::GetStoryInfo(int index) {
  if (GetPlayMode() != ModeWQ::Event) return GetData<StoryListInfo>().GetStoryInfo(index);
  return GetData<EventListInfo>().GetEventInfo(GetModel<ModelEventProgress>().Data.EventIndex).StoryInfo;
}

bool PlayModeManager::HasStory(int index) {
  // GetStoryInfo answers any index during an event, so it is this check that tells callers there
  // is no story after index 0.
  return GetPlayMode() == ModeWQ::Event ? index == 0 : GetData<StoryListInfo>().HasStory(index, /*loopable=*/true);
}

CurrencyKindDouble PlayModeManager::GetCurrencyKindDouble() {
  switch (GetPlayMode()) {
    case ModeWQ::Race: return CurrencyKindDouble::RaceCash;
    case ModeWQ::Event: return CurrencyKindDouble::EventCash;
    default: return CurrencyKindDouble::Cash;
  }
}

double PlayModeManager::GetCash() { return GetModel<ModelWalletDouble>().GetCount(GetCurrencyKindDouble()); }

void PlayModeManager::SetPlayMode(ModeWQ mode) {
  // Stored before the signal, so that listeners asking GetPlayMode already see the new mode.
  GetModel<ModelMode>().Data.Mode = mode;
  OnModeChanged.Raise(mode);
}

void PlayModeManager::BackToClassic() {
  // The check matters because SetPlayMode would notify its listeners even without a change.
  if (GetPlayMode() != ModeWQ::Classic) SetPlayMode(ModeWQ::Classic);
}

}  // namespace vesk
