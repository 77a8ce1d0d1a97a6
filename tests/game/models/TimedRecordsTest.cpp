/*
 * Checks records that depend on time or are read back from a save: missions, medals, speed-ups,
 * bonuses and counts. The timed cases build a record against the clock, then move it with
 * MoveClock or spend time by hand, and read the record again. One table of JSON texts draws the
 * line between saves that load and saves that are damage, and the last test shows that adding to a
 * full record leaves it at its limit. Exact comparisons with DateTime::Now() need a clock that
 * stands still between two reads.
 */
#include "game/Scripts/Models/Counters/ModelContinueCountForBattle.h"
#include "game/Scripts/Models/Counters/ModelDailyRewardedCount.h"
#include "game/Scripts/Models/Counters/RewardedAdCounts.h"
#include "game/Scripts/Models/Missions/ModelHeroMission.h"
#include "game/Scripts/Models/Missions/ModelMedal.h"
#include "game/Scripts/Models/Missions/ModelMissionProgress.h"
#include "game/Scripts/Models/Player/BonusStates.h"
#include "game/Scripts/Models/Player/ModelSpeedUpState.h"
#include "tests/support/ModelsTest.h"

namespace vesk {
namespace {

using TimedRecordsTest = ModelsTest;

// Minutes are cut to whole ones and padded to two digits, so 5.5 gives "05m". Hours do not wrap at
// a day: 26 * 60 + 3 = 1563 minutes give "26h 03m". The case of exactly 60 would fall to 59
// minutes if the clock ran on between setting EndTime and reading the text.
TEST_F(TimedRecordsTest, AMissionsTimeLeftCountsWholeDaysIntoItsHours) {
  const std::pair<double, std::string> cases[] = {{5.5, "05m"}, {60, "1h 00m"}, {26 * 60 + 3, "26h 03m"}};
  for (const auto& [minutes, text] : cases) {
    const HeroMissionProgressData mission{.EndTime = DateTime::Now().AddMinutes(minutes)};
    EXPECT_EQ(mission.GetTimeStr(), "<color=#0F0>" + text + "</color>");
  }
}

TEST_F(TimedRecordsTest, ANewDayClearsOnlyTheCollectedMissions) {
  HeroMissionProgressDatas missions;
  // Called before anything is added, so that the second call, on the same day, finds no change of
  // day and mission 1 is still there after it.
  missions.CheckDay();
  missions.Add(1, {.HeroList = {7}, .IsHide = true});
  missions.Add(2, {.HeroList = {8}});
  // A hidden mission stays in the list but no longer keeps its hero busy, so hero 7 is free while
  // hero 8 is not.
  EXPECT_FALSE(missions.IsGoingMission(7));
  EXPECT_TRUE(missions.IsGoingMission(8));
  missions.CheckDay();
  EXPECT_TRUE(missions.Get(1));
  // The change of day removes mission 1, which is hidden, and keeps mission 2, which is still
  // going.
  MoveClock(TimeSpan::FromDays(1));
  missions.CheckDay();
  EXPECT_FALSE(missions.Get(1));
  EXPECT_TRUE(missions.Get(2));
}

// The lowest time wins whatever the order: 95, then 80, and the later 120 does not replace it. A
// medal added without a time reports -1, so callers must not take that value for a very quick run.
TEST_F(TimedRecordsTest, AMedalKeepsItsBestTime) {
  ModelMedal medals;
  for (const int minutes : {95, 80, 120}) medals.AddMedal("event_0", minutes);
  medals.AddMedal("race_1");
  EXPECT_EQ(medals.GetBestTime("event_0"), 80);
  EXPECT_EQ(medals.GetBestTime("race_1"), -1);
  EXPECT_EQ(medals.GetSumMedalPower(), 20);
}

TEST_F(TimedRecordsTest, LimitedSpeedUpsAddUpAndRunOutButNeverReplaceAPermanentOne) {
  SpeedUpStateData speed;
  speed.SetLimited(300);
  speed.SpendTime(100);
  speed.SetLimited(300);
  // The second limit is added to what is left, not set in its place: 300 - 100 + 300 = 500.
  EXPECT_EQ(speed.LeftTime, 500);
  // Spends one more than is left, to show that the time stops at 0 and does not become -1. The
  // whole saved text is compared next, so the type must be back at 0 too, while IsFast is true
  // even with no time left.
  speed.SpendTime(501);
  EXPECT_EQ(ToJson(speed), R"({"SpeedUpType":0,"LeftTime":0,"IsFast":true})");

  speed.SetPermanent();
  speed.SetLimited(300);
  // 301 would use up a limited speed-up of 300. The permanent one outlasts it, so the SetLimited
  // call before it cannot have turned it into a limited one.
  speed.SpendTime(301);
  EXPECT_TRUE(speed.IsSpeedUp());
}

TEST_F(TimedRecordsTest, BonusTimeExtendsARunningBonusAndStartsAnEndedOneFromNow) {
  BonusStateData bonus;
  bonus.AddLimit(TimeSpan::FromMinutes(30));
  bonus.AddLimit(TimeSpan::FromHours(1));
  // The first call finds no running bonus and counts from now, and the second extends that end: 30
  // + 60 = 90 minutes. Two hours later, 120 minutes have passed and the bonus is over.
  EXPECT_EQ(bonus.EndTime, DateTime::Now().AddMinutes(90));
  MoveClock(TimeSpan::FromHours(2));
  EXPECT_FALSE(bonus.IsActivated());
}

TEST_F(TimedRecordsTest, ASavedCountOrTimeThatNoDayOrTableCouldHoldIsDamage) {
  // Each row holds the check for one record type, a saved text and whether that text is damage.
  // Many rows stand in pairs on both sides of a limit: pattern index 4 loads and 5 does not, daily
  // index 5 loads and 6 does not. A medal count may not be 0, and a time needs a counted medal of
  // a kind that keeps times, so event_2 may have one and race_1 may not.
  const DamageCase cases[] = {
      {IsDamage<GemRewardedAdCount>, R"({"LastSetAt": "2027-01-04", "ReceivedCount": 2})", false},
      {IsDamage<GemRewardedAdCount>, R"({"ReceivedCount": -1})", true},
      {IsDamage<EnergyRewardedAdCount>, R"({"ReceivedCount": 86401})", true},
      {IsDamage<EnergyRewardedAdCount>, R"({"LastSetAt": "x"})", true},
      {IsDamage<DailyRewardedCountData>, R"({"ReceivedCount": {"card_epic": 1}})", false},
      {IsDamage<DailyRewardedCountData>, R"({"ReceivedCount": {"card_epic": -2147483648}})", true},
      {IsDamage<DailyRewardedCountData>, R"({"ReceivedCount": [1]})", true},
      {IsDamage<ContinueCountForBattleData>, R"({"Count": 1000000})", false},
      {IsDamage<ContinueCountForBattleData>, R"({"Count": -1})", true},
      {IsDamage<ContinueCountForBattleData>, R"({"Count": 2147483647})", true},

      {IsDamage<SpeedUpStateData>, R"({"SpeedUpType": 1, "LeftTime": 600, "IsFast": true})", false},
      {IsDamage<SpeedUpStateData>, R"({"SpeedUpType": 1, "LeftTime": -2147483648})", true},
      {IsDamage<SpeedUpStateData>, R"({"SpeedUpType": 1, "LeftTime": 1e10})", true},
      {IsDamage<SpeedUpStateData>, R"({"SpeedUpType": 1, "LeftTime": "nan"})", true},
      {IsDamage<SpeedUpStateData>, R"({"SpeedUpType": 3})", true},

      {IsDamage<MedalDatas>, R"({"NumData": {"race_1": 2, "event_2": 1}, "TimeData": {"event_2": 95}})", false},
      {IsDamage<MedalDatas>, R"({"NumData": {"race_1": -1}})", true},
      {IsDamage<MedalDatas>, R"({"NumData": {"race_1": 0}})", true},
      {IsDamage<MedalDatas>, R"({"NumData": {"race_1": 1000001}})", true},
      {IsDamage<MedalDatas>, R"({"NumData": {"race_9": 1}})", true},
      {IsDamage<MedalDatas>, R"({"NumData": {"event_2": 1}, "TimeData": {"event_2": -5}})", true},
      {IsDamage<MedalDatas>, R"({"TimeData": {"event_2": 95}})", true},
      {IsDamage<MedalDatas>, R"({"NumData": {"race_1": 1}, "TimeData": {"race_1": 95}})", true},

      {IsDamage<MissionProgressData>, R"({"MissionPatternIndex": 4, "DailyMissionIndex": 5, "TargetCount": 1e12})",
       false},
      {IsDamage<MissionProgressData>, R"({"MissionPatternIndex": 5})", true},
      {IsDamage<MissionProgressData>, R"({"MissionPatternIndex": -1})", true},
      {IsDamage<MissionProgressData>, R"({"DailyMissionIndex": 6})", true},
      {IsDamage<MissionProgressData>, R"({"DailyMissionIndex": -2147483648})", true},
      {IsDamage<MissionProgressData>, R"({"TargetCount": -1})", true},
      {IsDamage<MissionProgressData>, R"({"TargetCount": "inf"})", true},

      {IsDamage<HeroMissionProgressDatas>, R"({"PlayDate": "2027-01-04", "List": {"1": {"HeroList": [0, 3]}}})", false},
      {IsDamage<HeroMissionProgressDatas>, R"({"PlayDate": "2027-01-04T09:00:00"})", true},
      {IsDamage<HeroMissionProgressDatas>, R"({"List": {"999": {"HeroList": [0]}}})", true},
      {IsDamage<HeroMissionProgressDatas>, R"({"List": {"1": {"HeroList": []}}})", true},
      {IsDamage<HeroMissionProgressDatas>, R"({"List": {"1": {"HeroList": [3, 3]}}})", true},
  };
  // The last rows cover hero missions: a play date must carry no time of day, a mission must be a
  // known one, and its hero list may be neither empty nor name a hero twice.
  ExpectDamage(cases);
}

TEST_F(TimedRecordsTest, CountsAndTimesStopAtTheEndsOfTheirRanges) {
  ModelMedal medals;
  // Written straight into the data, so that the next AddMedal starts from a full count.
  medals.Data.NumData["event_0"] = MedalDatas::kMostMedals;
  medals.AddMedal("event_0", -30);
  EXPECT_EQ(medals.GetMedal("event_0"), MedalDatas::kMostMedals);
  // The -30 is stored as 0, which stays distinct from the -1 that stands for no time at all.
  EXPECT_EQ(medals.GetBestTime("event_0"), 0) << "a clock set back gives no time below nought";

  SpeedUpStateData speed;
  speed.SetLimited(SpeedUpStateData::kMostLeftTime);
  // A full speed-up takes the call without error and drops the extra 300.
  speed.SetLimited(300);
  EXPECT_EQ(speed.LeftTime, SpeedUpStateData::kMostLeftTime);

  ContinueCountForBattleData continues{.Count = ContinueCountForBattleData::kMostContinues};
  continues.Add();
  EXPECT_EQ(continues.Count, ContinueCountForBattleData::kMostContinues);
}

}  // namespace
}  // namespace vesk
