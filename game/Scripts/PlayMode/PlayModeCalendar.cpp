// The calendar of races and events, as `PlayModeManager` keeps it.

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "framework/Architecture/MasterData.h"
#include "framework/Localize/Localizer.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/Util/DTTM.h"
#include "game/Scripts/MasterDatas/Modes/EventListInfo.h"
#include "game/Scripts/Models/Progress/ModelEventProgress.h"
#include "game/Scripts/Models/Progress/ModelRaceProgress.h"
#include "game/Scripts/PlayMode/PlayModeManager.h"

namespace vesk {
namespace {

RaceProgressData& Race() { return GetModel<ModelRaceProgress>().Data; }
EventProgressData& Event() { return GetModel<ModelEventProgress>().Data; }

/// The four spans of the cycle, in hours.
struct Cycle {
  float race;
  float raceCool;
  float event;
  float eventCool;
  int total;

  static Cycle Now() {
    const GameConstant& tuning = GameConstant::Get();
    return {tuning.RaceEventTimeHour, tuning.RaceEventCoolTimeHour, tuning.EventTimeHour, tuning.EventCoolTimeHour,
            ToInt(tuning.EventTotalTime())};
  }
};

/// Whole hours into the cycle, from 0 to the cycle's length less one, also before the origin.
int HoursIntoCycle(const Cycle& cycle) {
  const int hours = ToInt((DTTM::Now() - Race().EventActivatedAt).TotalHours());
  if (cycle.total <= 0) return 0;
  return ((hours % cycle.total) + cycle.total) % cycle.total;
}

CalendarState StateAt(int c, const Cycle& cycle) {
  const auto hour = static_cast<float>(c);
  if (hour < cycle.race) return CalendarState::RaceOpen;
  if (hour < cycle.race + cycle.raceCool) return CalendarState::RaceCoolDown;
  if (hour < cycle.race + cycle.raceCool + cycle.event) return CalendarState::EventOpen;
  return CalendarState::EventCoolDown;
}

TimeSpan Hours(double hours) { return TimeSpan::FromHours(hours); }

bool HasEvents() { return !GetData<EventListInfo>().EventInfos.empty(); }

/// The race is the latest window in its own window and the pause after it. Without events, it always is.
bool IsRaceLatest() {
  const CalendarState state = PlayModeManager::CurrentEventState();
  return state == CalendarState::RaceOpen || state == CalendarState::EventCoolDown || !HasEvents();
}

const EventInfo& CurrentEvent() { return GetData<EventListInfo>().GetEventInfo(Event().EventIndex); }

/// The windows that have been reported, so that a bad one is logged once and not at every tick.
struct ReportedWindows {
  DateTime raceStart, raceEnd, eventStart, eventEnd;
};

}  // namespace

CalendarState PlayModeManager::CurrentEventState() {
  const Cycle cycle = Cycle::Now();
  return StateAt(HoursIntoCycle(cycle), cycle);
}

bool PlayModeManager::IsRaceOrEventOpen() {
  const CalendarState state = CurrentEventState();
  return state == CalendarState::RaceOpen || state == CalendarState::EventOpen;
}

bool PlayModeManager::IsActivatedEvent() { return Race().IsActivatedEvent(); }

void PlayModeManager::ActivateEvent() {
  const Cycle cycle = Cycle::Now();
  const DateTime now = DTTM::Now();
  if (Race().IsActivatedEvent() && Event().IsActivatedEvent()) return;
  Models::Instance()->SaveAtEndOfFrame();
  if (!Race().IsActivatedEvent()) {
    Race().EventActivatedAt = now;
    Race().SetLatestEvent(now.Date(), now.Date() + Hours(cycle.race));
  }
  if (!Event().IsActivatedEvent()) {
    Event().EventActivatedAt = now;
    const DateTime start = Race().EventEndAt + Hours(cycle.raceCool);
    Event().SetLatestEvent(start, start + Hours(cycle.event));
    Event().SetEventIndex(0);
  }
}

void PlayModeManager::SetEventTime() {
  const Cycle cycle = Cycle::Now();
  const int c = HoursIntoCycle(cycle);
  const DateTime now = DTTM::Now();
  const float hour = static_cast<float>(c);
  RaceProgressData& race = Race();
  EventProgressData& event = Event();
  // A race or event that is joined keeps its window until it is settled and left, or ending one would move the
  // other's end away.
  const auto planRace = [&](DateTime start) {
    if (!race.IsJoined) race.SetLatestEvent(start, start + Hours(cycle.race));
  };
  const auto planEvent = [&](DateTime start) {
    if (!event.IsJoined) event.SetLatestEvent(start, start + Hours(cycle.event));
  };

  // In the race's or the event's hours, the window is planned to have begun as many whole hours ago as they have run,
  // so the first race, which began at midnight and so ends early, is followed by one for the rest of them.
  switch (StateAt(c, cycle)) {
    case CalendarState::RaceOpen: {
      const DateTime start = now - Hours(hour);
      planRace(start);
      planEvent(start + Hours(cycle.race + cycle.raceCool));
      break;
    }
    case CalendarState::RaceCoolDown:
      planEvent(now + Hours(cycle.race + cycle.raceCool - hour));
      planRace(event.EventEndAt + Hours(cycle.eventCool));
      break;
    case CalendarState::EventOpen: {
      const DateTime start = now - Hours(hour - cycle.race - cycle.raceCool);
      planEvent(start);
      planRace(start + Hours(cycle.event + cycle.eventCool));
      break;
    }
    case CalendarState::EventCoolDown:
      planRace(now + Hours(cycle.total - c));
      planEvent(race.EventEndAt + Hours(cycle.raceCool));
      break;
  }
}

bool PlayModeManager::IsSoundWindow(const TimedModeProgress& record) {
  const DateTime horizon = DTTM::Now() + Hours(Cycle::Now().total);
  const bool isSound =
      record.EventStartAt <= record.EventEndAt && record.EventStartAt <= horizon && record.EventActivatedAt <= horizon;
  if (isSound) return true;

  ReportedWindows& reported = PerRun<ReportedWindows>();
  const bool isRace = &record == &Race();
  DateTime& start = isRace ? reported.raceStart : reported.eventStart;
  DateTime& end = isRace ? reported.raceEnd : reported.eventEnd;
  if (start != record.EventStartAt || end != record.EventEndAt) {
    start = record.EventStartAt;
    end = record.EventEndAt;
    LogWarning(std::string(isRace ? "The race" : "The event") + " window from " + start.ToText() + " to " +
               end.ToText() + " cannot be true on this clock; it counts as no window");
  }
  return false;
}

// The calendar's hours decide, not the saved window, which may begin up to an hour after them.
ModeWQ PlayModeManager::JoinNext() {
  switch (CurrentEventState()) {
    case CalendarState::EventOpen:
      if (!HasEvents() || !IsSoundWindow(Event())) return ModeWQ::Classic;
      JoinEvent();
      return ModeWQ::Event;
    case CalendarState::RaceOpen:
      if (!IsSoundWindow(Race())) return ModeWQ::Classic;
      JoinRace();
      return ModeWQ::Race;
    default: return ModeWQ::Classic;
  }
}

TimeSpan PlayModeManager::GetTimeUntilNextEventChange() {
  const Cycle cycle = Cycle::Now();
  const int c = HoursIntoCycle(cycle);
  const float hour = static_cast<float>(c);
  switch (StateAt(c, cycle)) {
    case CalendarState::RaceOpen: return Hours(cycle.race - hour);
    case CalendarState::RaceCoolDown: return Hours(cycle.race + cycle.raceCool - hour);
    case CalendarState::EventOpen: return Hours(cycle.race + cycle.raceCool + cycle.event - hour);
    case CalendarState::EventCoolDown: break;
  }
  return Hours(cycle.total - c);
}

TimeSpan PlayModeManager::LeftTimeToEndLatestEvent() {
  return IsRaceLatest() ? Race().LeftTimeToEndEvent() : Event().LeftTimeToEndEvent();
}

TimeSpan PlayModeManager::LeftTimeToStartNextEvent() {
  const CalendarState state = CurrentEventState();
  const bool isEventNext = state == CalendarState::RaceOpen || state == CalendarState::RaceCoolDown;
  return isEventNext ? Event().LeftTimeToStartEvent() : Race().LeftTimeToStartEvent();
}

std::string PlayModeManager::LatestTitle() {
  return Localizer::Localize(IsRaceLatest() ? std::string_view("race_event")
                                            : std::string_view(CurrentEvent().NameKey));
}

Sprite PlayModeManager::GetLatestIcon() const { return IsRaceLatest() ? _raceIcon : CurrentEvent().Icon; }

Sprite PlayModeManager::GetLatestIconOutline() const {
  return IsRaceLatest() ? _raceIconOutline : CurrentEvent().IconOutline;
}

bool PlayModeManager::IsRaceFinished() { return Race().IsFinished(); }

bool PlayModeManager::IsEventFinished() { return Event().IsFinished(); }

bool PlayModeManager::IsRaceOutTime() { return Race().IsOutTime(); }

}  // namespace vesk
