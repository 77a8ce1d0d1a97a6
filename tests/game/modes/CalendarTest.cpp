#include <gtest/gtest.h>

#include "framework/Util/DTTM.h"
#include "game/Scripts/Models/Progress/ModelEventProgress.h"
#include "game/Scripts/Models/Progress/ModelRaceProgress.h"
#include "game/Scripts/PlayMode/PlayModeManager.h"
#include "tests/support/ModelsTest.h"

namespace vesk {
namespace {

using State = CalendarState;

RaceProgressData& Race() { return GetModel<ModelRaceProgress>().Data; }
EventProgressData& Event() { return GetModel<ModelEventProgress>().Data; }

class CalendarTest : public ModelsTest {
 protected:
  CalendarTest() { LoadScene(R"(<node name="modes"><PlayModeManager/></node>)"); }

  PlayModeManager& Manager() { return *PlayModeManager::Instance(); }

  /// To `hour`:`minute` of the day after the one on the clock.
  void SetClockTo(int hour, int minute = 0) {
    const DateTime now = DTTM::Now();
    MoveClock(now.Date().AddDays(1).AddHours(hour).AddMinutes(minute) - now);
  }
  void MoveTo(DateTime at) { MoveClock(at - DTTM::Now()); }
};

TEST_F(CalendarTest, OnlyWholeHoursSinceTheFirstActivationMoveTheStateRoundItsCycle) {
  SetClockTo(10);
  const DateTime origin = DTTM::Now();
  PlayModeManager::ActivateEvent();
  PlayModeManager::ActivateEvent();
  EXPECT_EQ(Race().EventActivatedAt, origin) << "a second activation changes nothing";

  const struct {
    double hours;
    State state;
  } cases[] = {
      {0, State::RaceOpen},         {47 + 59.0 / 60, State::RaceOpen},
      {48, State::RaceCoolDown},    {71.9, State::RaceCoolDown},
      {72, State::EventOpen},       {143.5, State::EventOpen},
      {144, State::EventCoolDown},  {167.9, State::EventCoolDown},
      {168, State::RaceOpen},       {-0.5, State::RaceOpen},
      {-1.5, State::EventCoolDown}, {-169, State::EventCoolDown},
  };
  for (const auto& [hours, state] : cases) {
    MoveTo(origin + TimeSpan::FromHours(hours));
    EXPECT_EQ(PlayModeManager::CurrentEventState(), state) << hours << " hours in";
  }
}

TEST_F(CalendarTest, TheFirstWindowsBeginAtMidnightAndTheEventFollowsTheRacesPause) {
  SetClockTo(14, 37);
  PlayModeManager::ActivateEvent();
  const DateTime midnight = DTTM::Now().Date();
  EXPECT_EQ(Race().EventStartAt, midnight);
  EXPECT_EQ(Race().EventEndAt, midnight.AddHours(48));
  EXPECT_EQ(Event().EventStartAt, midnight.AddHours(72));
  EXPECT_EQ(Event().EventEndAt, midnight.AddHours(144));
  EXPECT_EQ(Event().EventIndex, 0);
}

TEST_F(CalendarTest, PlanningFromEachStateGivesTheNextRaceAndEvent) {
  SetClockTo(10);
  const DateTime origin = DTTM::Now();
  PlayModeManager::ActivateEvent();
  const struct {
    double hours;
    double raceStart;
    double eventStart;
  } cases[] = {
      // Hours after the origin; the race's and the event's starts, in hours after it too.
      {10.5, 0.5, 72.5},       // in the race: the running one, from its whole hour
      {50.25, 168.25, 72.25},  // in its pause: the event comes first
      {100, 168, 72},
      {150.5, 168.5, 240.5},  // in the event's pause: the next turn of the cycle
  };
  for (const auto& [hours, raceStart, eventStart] : cases) {
    MoveTo(origin + TimeSpan::FromHours(hours));
    Race().SetLatestEvent({}, {});
    Event().SetLatestEvent({}, {});
    PlayModeManager::SetEventTime();
    EXPECT_EQ(Race().EventStartAt, origin + TimeSpan::FromHours(raceStart)) << hours;
    EXPECT_EQ(Race().EventEndAt, Race().EventStartAt.AddHours(48)) << hours;
    EXPECT_EQ(Event().EventStartAt, origin + TimeSpan::FromHours(eventStart)) << hours;
    EXPECT_EQ(Event().EventEndAt, Event().EventStartAt.AddHours(72)) << hours;
  }
}

// The first race and event begin at midnight and so end before the calendar leaves their hours; each is followed by
// one for the rest of them, which began as many whole hours ago as the hours have run.
TEST_F(CalendarTest, AWindowThatEndsWithinItsHoursIsFollowedByOneForTheRestOfThem) {
  SetClockTo(14, 37);
  const DateTime origin = DTTM::Now();
  PlayModeManager::ActivateEvent();
  MoveTo(Race().EventEndAt.AddMinutes(1));
  ASSERT_EQ(PlayModeManager::CurrentEventState(), State::RaceOpen);
  ASSERT_TRUE(PlayModeManager::IsRaceFinished());
  Manager().EndRace(-1);
  EXPECT_EQ(Race().EventStartAt, DTTM::Now().AddHours(-33));
  EXPECT_EQ(Race().EventEndAt, origin.AddHours(48).AddMinutes(24));
  EXPECT_EQ(Manager().JoinNext(), ModeWQ::Race);

  // The same for the first event, had the race's end not planned it anew.
  Event().SetLatestEvent(origin.Date().AddHours(72), origin.Date().AddHours(144));
  MoveTo(Event().EventEndAt.AddMinutes(1));
  ASSERT_EQ(PlayModeManager::CurrentEventState(), State::EventOpen);
  ASSERT_TRUE(PlayModeManager::IsEventFinished());
  const int index = Event().EventIndex;
  Manager().EndEvent();
  EXPECT_EQ(Event().EventIndex, index + 1);
  EXPECT_EQ(Event().EventStartAt, DTTM::Now().AddHours(72 - 129));
  EXPECT_EQ(Manager().JoinNext(), ModeWQ::Event);
}

TEST_F(CalendarTest, OnlyTheRacesAndTheEventsHoursOpenAJoinAndAWindowThatCannotBeTrueIsJoinedByNobody) {
  SetClockTo(10);
  const DateTime origin = DTTM::Now();
  PlayModeManager::ActivateEvent();
  MoveTo(origin.AddHours(50));
  EXPECT_EQ(Manager().JoinNext(), ModeWQ::Classic) << "in the race's pause";

  MoveTo(origin.AddHours(1));
  Race().SetLatestEvent(origin.AddHours(30), origin.AddHours(2));
  EXPECT_FALSE(PlayModeManager::IsSoundWindow(Race())) << "its end comes before its start";
  EXPECT_EQ(Manager().JoinNext(), ModeWQ::Classic);
  Race().SetLatestEvent(origin.AddHours(400), origin.AddHours(448));
  EXPECT_FALSE(PlayModeManager::IsSoundWindow(Race())) << "more than a cycle ahead";
  EXPECT_EQ(Manager().JoinNext(), ModeWQ::Classic);
  EXPECT_FALSE(Race().IsJoined);

  // Planned at another minute of the hour, the window begins a little after the hours do.
  Race().SetLatestEvent(origin.AddHours(1.5), origin.AddHours(49.5));
  EXPECT_EQ(Manager().JoinNext(), ModeWQ::Race);
  EXPECT_TRUE(Race().IsJoined);
  EXPECT_EQ(Manager().JoinNext(), ModeWQ::Race) << "entering again";
}

TEST_F(CalendarTest, TheLatestWindowIsTheRacesUntilItsPauseEndsAndTimesLeftGoNegative) {
  SetClockTo(10);
  const DateTime origin = DTTM::Now();
  PlayModeManager::ActivateEvent();
  MoveTo(origin.AddHours(50));
  EXPECT_EQ(PlayModeManager::LeftTimeToStartNextEvent(), Event().EventStartAt - DTTM::Now());
  EXPECT_EQ(PlayModeManager::LeftTimeToEndLatestEvent(), Event().EventEndAt - DTTM::Now());
  MoveTo(origin.AddHours(150));
  EXPECT_LT(PlayModeManager::LeftTimeToEndLatestEvent().Ticks(), 0) << "the race ended long ago";
  EXPECT_EQ(PlayModeManager::LatestTitle(), "Race");
  EXPECT_EQ(PlayModeManager::GetTimeUntilNextEventChange(), TimeSpan::FromHours(18));
}

}  // namespace
}  // namespace vesk
