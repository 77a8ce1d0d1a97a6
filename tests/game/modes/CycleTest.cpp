// A whole turn of the race and event calendar played on the device's clock, forwards in steps and in one jump, and
// backwards.

#include <gtest/gtest.h>

#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "framework/Util/DTTM.h"
#include "game/Scripts/Battle/BattleManager.h"
#include "game/Scripts/Battle/Stage/Castle.h"
#include "game/Scripts/Battle/Stage/StageReferrence.h"
#include "game/Scripts/Battle/Units/HasHP.h"
#include "game/Scripts/MasterDatas/Modes/EventListInfo.h"
#include "game/Scripts/Models/Missions/ModelMedal.h"
#include "game/Scripts/Models/Progress/ModelEventProgress.h"
#include "game/Scripts/Models/Progress/ModelLevelOfStage.h"
#include "game/Scripts/Models/Progress/ModelRaceProgress.h"
#include "game/Scripts/PlayMode/PlayModeManager.h"
#include "tools/playtest/PlaySession.h"
#include "tools/playtest/Player.h"

namespace vesk {
namespace {

using platform::Store;

RaceProgressData& Race() { return GetModel<ModelRaceProgress>().Data; }
EventProgressData& Event() { return GetModel<ModelEventProgress>().Data; }
double Gems() { return GetModel<ModelWalletDouble>().GetCount(CurrencyKindDouble::Gem); }
int RaceMedals() {
  const ModelMedal& medals = GetModel<ModelMedal>();
  return medals.GetMedal("race_1") + medals.GetMedal("race_2") + medals.GetMedal("race_3");
}
void Fell(Castle& castle) { castle.HP().TakeDamage(castle.HP().HP()); }

class CycleTest : public testing::Test {
 protected:
  /// `story` and `rank` count from 0.
  void SetUp() override { Launch(1, 5); }

  void Launch(int story, int rank) {
    Plant(story, rank);
    session.Relaunch();
    player.Until("battle-button");
    origin = Race().EventActivatedAt;
  }

  /// Quits, and launches again with the device's clock at `at`.
  void LaunchAt(const char* at) {
    session.Quit();
    session.Options().startTime = *DateTime::Parse(at);
    session.Launch();
    player.Until("battle-button");
  }

  void Plant(int story, int rank) {
    for (const char* flag : {"GDPR_OK", "CheckOpening", "IsTutorialBattle", "IsTutorialEnded", "speedUpPopUpIsShown"}) {
      session.Plant(Store::Preferences, flag, "1");
    }
    session.Plant(Store::Preferences, "AdResultCoinFirstFree", "0");
    session.Plant(Store::Preferences, "TIPS_LOSE_COUNT", "50");
    session.Plant(Store::SaveFile, "USER_PROPERTY", R"({"LevelDatas": {"-9999": {"StartCount": 20}}})");
    // The story that opens the calendar.
    session.Plant(Store::SaveFile, "LevelOfStagek",
                  R"({"Battle": 5, "IsTimelineCompleted": true, "Timeline": )" + ToText(story) + "}");
    session.Plant(Store::SaveFile, "PlayerDeck", R"({"SoldierGrade": )" + ToText(rank) + "}");
    session.Plant(Store::SaveFile, "RaceProgress", "{}");
    session.Plant(Store::SaveFile, "EventProgress", "{}");
    // No login bonus, which was taken on a day still to come, and an endless offer that has shown itself today.
    session.Plant(Store::SaveFile, "LAST_OPEN_TIME", R"("2027-01-03T23:59:59")");
    session.Plant(Store::SaveFile, "LAST_LOGIN_OPEN_TIME", R"("2031-01-01T00:00:00")");
    session.Plant(Store::SaveFile, "ENDLESS_OFFER_INIT_TIME", R"("2027-01-04T08:00:00")");
    session.Plant(Store::SaveFile, "ENDLESS_OFFER_LAST_OPEN_TIME", R"("2027-01-04T08:00:00")");
  }
  void TearDown() override { EXPECT_EQ(session.Faults(), 0); }

  /// Moves the clock to `hours` after the calendar began, in one jump.
  void JumpTo(double hours) {
    session.MoveClock(origin + TimeSpan::FromHours(hours) - DTTM::Now());
    session.Wait(1);
  }
  /// The same in steps of an hour, a second of play each.
  void StepTo(double hours) {
    while ((DTTM::Now() - origin).TotalHours() + 1 < hours) {
      session.MoveClock(TimeSpan::FromHours(1));
      session.Wait(1);
      ClaimFinalRanking();
    }
    JumpTo(hours);
  }

  /// Taps the icon and joins what it offers; the mode that that gives. A ranking or mission list is closed again.
  ModeWQ Enter() {
    player.Until("event-icon");
    player.Tap("event-icon");
    session.Wait(0.5);
    for (const char* way :
         {"ENTER_EVENT/apply", "BEFORE_EVENT_START/ok", "RACE_RANKING/close", "EVENT_MISSION_LIST/close"}) {
      if (!player.IsReady(way)) continue;
      player.Tap(way);
      session.Wait(2);
      break;
    }
    return PlayModeManager::GetPlayMode();
  }

  void WinBattle() {
    player.Until("battle-button");
    player.Tap("battle-button");
    player.Until("energy");
    Fell(*StageReferrence::Instance()->CastleR);
    player.Until("RESULT_WIN/close", 4);
    player.Tap("RESULT_WIN/close");
    session.Wait(1);
  }

  int finalRankings = 0;
  void ClaimFinalRanking() {
    if (!player.IsReady("RACE_RESULT/claim")) return;
    ++finalRankings;
    player.Tap("RACE_RESULT/claim");
    session.Wait(2);
  }

  PlaySession session;
  Player player{session};
  DateTime origin;
};

TEST_F(CycleTest, TheRaceOpensAtTheStoryThatTheHintNamesAndNotBefore) {
  Launch(0, 5);
  player.Expect("race-coming/caption", "Story 2 Rank 1");
  player.ExpectAbsent("event-icon");
  EXPECT_FALSE(PlayModeManager::IsActivatedEvent());
  GetModel<ModelLevelOfStage>().Data.Timeline = 1;
  WinBattle();
  player.ExpectAbsent("race-coming");
  EXPECT_EQ(Enter(), ModeWQ::Race) << "at the first set-up in that story";
}

/// To the minute: a launch takes some seconds to reach the battle screen.
std::string Minute(DateTime at) { return at.ToText().substr(0, 16); }

// The calendar begins at the set-up of a battle, and the game is next launched at another time of the cycle. Whatever
// ran out meanwhile is settled then, and the windows are planned from where the cycle stands: in the race's or the
// event's hours, one that began as many whole hours ago as they have run.
TEST_F(CycleTest, ATableOfActivationsAndLaunchesAcrossATurnPlansTheWindowsThatTheHoursGive) {
  const struct {
    const char* activated;
    const char* launched;
    const char* raceStart;
    const char* eventStart;
    ModeWQ entered;
  } cases[] = {
      // The first race began at midnight and is still open.
      {"2027-01-04T14:37:00", "2027-01-04T20:00:00", "2027-01-04T00:00", "2027-01-07T00:00", ModeWQ::Race},
      // It has ended within the race's hours: a race for the rest of them.
      {"2027-01-04T14:37:00", "2027-01-06T01:00:00", "2027-01-04T15:00", "2027-01-07T15:00", ModeWQ::Race},
      {"2027-01-04T14:37:00", "2027-01-06T14:00:00", "2027-01-04T15:00", "2027-01-07T15:00", ModeWQ::Race},
      {"2027-01-04T23:50:00", "2027-01-06T12:00:00", "2027-01-05T00:00", "2027-01-08T00:00", ModeWQ::Race},
      {"2027-01-04T00:10:00", "2027-01-06T00:05:00", "2027-01-04T01:05", "2027-01-07T01:05", ModeWQ::Race},
      // The race's pause: the event comes first.
      {"2027-01-04T14:37:00", "2027-01-06T20:00:00", "2027-01-11T15:00", "2027-01-07T15:00", ModeWQ::Classic},
      // The event's hours.
      {"2027-01-04T14:37:00", "2027-01-08T10:00:00", "2027-01-11T15:00", "2027-01-07T15:00", ModeWQ::Event},
      {"2027-01-04T14:37:00", "2027-01-10T06:00:00", "2027-01-11T15:00", "2027-01-07T15:00", ModeWQ::Event},
      // Its pause, then the next turn.
      {"2027-01-04T14:37:00", "2027-01-10T20:00:00", "2027-01-11T15:00", "2027-01-14T15:00", ModeWQ::Classic},
      {"2027-01-04T14:37:00", "2027-01-11T16:00:00", "2027-01-11T15:00", "2027-01-14T15:00", ModeWQ::Race},
      {"2027-01-04T14:37:00", "2027-01-18T14:00:00", "2027-01-18T15:00", "2027-01-21T15:00", ModeWQ::Classic},
  };
  for (const auto& [activated, launched, raceStart, eventStart, entered] : cases) {
    const std::string where = std::string("activated ") + activated + ", launched " + launched;
    Plant(1, 5);
    LaunchAt(activated);
    ASSERT_TRUE(PlayModeManager::IsActivatedEvent()) << where;
    LaunchAt(launched);
    EXPECT_EQ(Minute(Race().EventStartAt), raceStart) << where;
    EXPECT_EQ(Race().EventEndAt - Race().EventStartAt, TimeSpan::FromHours(48)) << where;
    EXPECT_EQ(Minute(Event().EventStartAt), eventStart) << where;
    EXPECT_EQ(Event().EventEndAt - Event().EventStartAt, TimeSpan::FromHours(72)) << where;
    EXPECT_EQ(Enter(), entered) << where;
  }
}

// A window planned at another minute of the hour begins up to an hour after the hours that hold it. From their first
// minute the icon shows it, with its time left, and the tap joins it.
TEST_F(CycleTest, TheFirstMinutesOfTheRacesOrTheEventsHoursShowAndJoinIt) {
  const auto picture = [this] {
    return std::string(session.Look().Get("event-icon/picture").Find<Image>()->GetSprite().Name());
  };
  Plant(1, 5);
  LaunchAt("2027-01-04T14:37:00");
  // The first race is settled in its pause, at twenty past: the event is planned from 15:20.
  LaunchAt("2027-01-06T15:20:00");
  ASSERT_EQ(Minute(Event().EventStartAt), "2027-01-07T15:20");
  LaunchAt("2027-01-07T14:50:00");
  EXPECT_EQ(picture(), PlayModeManager::GetEventInfo().IconOutline.Name());
  player.Expect("event-icon/time", "3d 0h");
  EXPECT_EQ(Enter(), ModeWQ::Event);

  // The event is settled in its pause, at twenty-five past: the next race is planned from 15:25.
  LaunchAt("2027-01-10T15:25:00");
  ASSERT_EQ(Minute(Race().EventStartAt), "2027-01-11T15:25");
  LaunchAt("2027-01-11T14:50:00");
  EXPECT_EQ(picture(), "icons/race-outline");
  player.Expect("event-icon/time", "2d 0h");
  EXPECT_EQ(Enter(), ModeWQ::Race);
}

// Each move of the clock, in steps of an hour or in one jump, is followed by a tap on the icon and whatever it offers.
TEST_F(CycleTest, ATableOfClockMovesOpensEachWindowOnceAndSettlesEachOnce) {
  const double startGems = Gems();
  const int startEvent = Event().EventIndex;
  const struct {
    double hours;
    bool inSteps;
    ModeWQ mode;
    int settledRaces;
    int eventsPassed;
  } moves[] = {
      {0, false, ModeWQ::Race, 0, 0},  // the race is open from the start
      {20, true, ModeWQ::Race, 0, 0},  // and entered again
      {40, true, ModeWQ::Race, 1, 0},  // its window closed at midnight: settled, and a race for the rest of the hours
      {47.5, true, ModeWQ::Race, 1, 0},
      {60, false, ModeWQ::Classic, 2, 0},  // the race's pause: the second race is settled
      {80, true, ModeWQ::Event, 2, 0},     // the event
      {100, false, ModeWQ::Event, 2, 0},
      {145, true, ModeWQ::Classic, 2, 1},   // the event's pause: the event is left, once
      {170, true, ModeWQ::Race, 2, 1},      // the next turn's race
      {120, false, ModeWQ::Race, 2, 1},     // back into the last event's hours: nothing is settled, the race stays
      {230, false, ModeWQ::Classic, 3, 1},  // past the next race in one jump: settled once
      {250, true, ModeWQ::Event, 3, 1},     // the second event
      {400, false, ModeWQ::Classic, 3, 2},  // far past it
  };
  for (const auto& [hours, inSteps, mode, settledRaces, eventsPassed] : moves) {
    if (inSteps) {
      StepTo(hours);
    } else {
      JumpTo(hours);
    }
    ClaimFinalRanking();
    EXPECT_EQ(Enter(), mode) << hours << " hours in";
    ClaimFinalRanking();
    EXPECT_EQ(finalRankings, settledRaces) << hours << " hours in";
    EXPECT_EQ(Event().EventIndex - startEvent, eventsPassed) << hours << " hours in";
    EXPECT_EQ(Gems() > startGems, settledRaces > 0) << hours << " hours in";
  }
}

TEST_F(CycleTest, AWholeTurnInStepsOpensEachWindowAndPaysEachRaceOnce) {
  const double startGems = Gems();
  ASSERT_EQ(Enter(), ModeWQ::Race);
  WinBattle();
  EXPECT_EQ(Race().Progress.Battle, 1);

  // The first race began at midnight, so it ends before the calendar's race hours do.
  StepTo(40);
  EXPECT_EQ(finalRankings, 1);
  EXPECT_FALSE(Race().IsJoined);
  EXPECT_EQ(PlayModeManager::GetPlayMode(), ModeWQ::Classic);
  EXPECT_GT(Gems(), startGems);
  EXPECT_EQ(RaceMedals(), 0) << "a place below the tenth earns no medal";
  const double afterFirstRace = Gems();

  ASSERT_EQ(Enter(), ModeWQ::Race) << "a race for the rest of the race's hours";
  EXPECT_EQ(Race().Progress.Battle, 0) << "a race of its own";
  StepTo(60);
  EXPECT_EQ(finalRankings, 2);
  EXPECT_GT(Gems(), afterFirstRace);
  const double afterRace = Gems();
  EXPECT_EQ(Enter(), ModeWQ::Classic) << "the race's pause";

  StepTo(80);
  ASSERT_EQ(Enter(), ModeWQ::Event);
  const int eventIndex = Event().EventIndex;
  // A battle under way when the event's window closes is played out, then the event ends.
  player.Tap("battle-button");
  player.Until("energy");
  JumpTo(145);
  EXPECT_EQ(PlayModeManager::GetPlayMode(), ModeWQ::Event);
  EXPECT_TRUE(PlayModeManager::IsEventFinished());
  Fell(*StageReferrence::Instance()->CastleR);
  player.Until("RESULT_WIN/close", 4);
  player.Tap("RESULT_WIN/close");
  session.Wait(3);
  EXPECT_EQ(PlayModeManager::GetPlayMode(), ModeWQ::Classic);
  EXPECT_FALSE(Event().IsJoined);
  EXPECT_EQ(Event().EventIndex, eventIndex + 1);
  EXPECT_EQ(Enter(), ModeWQ::Classic) << "the event's pause";

  StepTo(170);
  EXPECT_EQ(Event().EventIndex, eventIndex + 1) << "the rotation moves once a window";
  EXPECT_EQ(finalRankings, 2);
  EXPECT_EQ(Gems(), afterRace);
  ASSERT_EQ(Enter(), ModeWQ::Race) << "the next turn's race";
}

TEST_F(CycleTest, OneLongJumpSettlesTheRaceOnceAndMovesTheEventsOnOnce) {
  ASSERT_EQ(Enter(), ModeWQ::Race);
  const double before = Gems();
  const int eventIndex = Event().EventIndex;
  JumpTo(500);
  ClaimFinalRanking();
  session.Wait(3);
  EXPECT_EQ(finalRankings, 1);
  EXPECT_GT(Gems(), before);
  const double after = Gems();
  EXPECT_EQ(Event().EventIndex, eventIndex + 1);
  JumpTo(501);
  ClaimFinalRanking();
  EXPECT_EQ(finalRankings, 1);
  EXPECT_EQ(Gems(), after);
  EXPECT_FALSE(Race().IsJoined);
}

TEST_F(CycleTest, ABackwardClockSettlesNothingTwiceAndAFarFutureWindowIsNoWindow) {
  ASSERT_EQ(Enter(), ModeWQ::Race);
  StepTo(40);
  ASSERT_EQ(finalRankings, 1);
  const double after = Gems();

  // Back past the start by more than a turn: the planned windows now lie too far ahead to be true.
  JumpTo(-300);
  EXPECT_FALSE(PlayModeManager::IsSoundWindow(Race()));
  ASSERT_EQ(PlayModeManager::CurrentEventState(), CalendarState::RaceOpen);
  EXPECT_EQ(Enter(), ModeWQ::Classic);
  ClaimFinalRanking();
  EXPECT_EQ(finalRankings, 1);
  EXPECT_EQ(Gems(), after);

  // Back in the first race's hours, the race planned for the rest of them is open, and is settled once.
  JumpTo(10);
  ASSERT_EQ(Enter(), ModeWQ::Race);
  StepTo(60);
  EXPECT_EQ(finalRankings, 2);
  JumpTo(20);
  ClaimFinalRanking();
  EXPECT_EQ(finalRankings, 2);
}

}  // namespace
}  // namespace vesk
