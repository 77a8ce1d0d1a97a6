#include "game/Scripts/Models/Missions/ModelHeroMission.h"
#include "game/Scripts/Models/Missions/ModelMedal.h"
#include "game/Scripts/Models/Player/BonusStates.h"
#include "game/Scripts/Models/Player/ModelSpeedUpState.h"
#include "tests/support/ModelsTest.h"

namespace vesk {
namespace {

using TimedRecordsTest = ModelsTest;

TEST_F(TimedRecordsTest, AMissionsTimeLeftCountsWholeDaysIntoItsHours) {
  const std::pair<double, std::string> cases[] = {{5.5, "05m"}, {60, "1h 00m"}, {26 * 60 + 3, "26h 03m"}};
  for (const auto& [minutes, text] : cases) {
    const HeroMissionProgressData mission{.EndTime = DateTime::Now().AddMinutes(minutes)};
    EXPECT_EQ(mission.GetTimeStr(), "<color=#0F0>" + text + "</color>");
  }
}

TEST_F(TimedRecordsTest, ANewDayClearsOnlyTheCollectedMissions) {
  HeroMissionProgressDatas missions;
  missions.CheckDay();
  missions.Add(1, {.HeroList = {7}, .IsHide = true});
  missions.Add(2, {.HeroList = {8}});
  EXPECT_FALSE(missions.IsGoingMission(7));
  EXPECT_TRUE(missions.IsGoingMission(8));
  missions.CheckDay();
  EXPECT_TRUE(missions.Get(1));
  MoveClock(TimeSpan::FromDays(1));
  missions.CheckDay();
  EXPECT_FALSE(missions.Get(1));
  EXPECT_TRUE(missions.Get(2));
}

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
  EXPECT_EQ(speed.LeftTime, 500);
  speed.SpendTime(501);
  EXPECT_EQ(ToJson(speed), R"({"SpeedUpType":0,"LeftTime":0,"IsFast":true})");

  speed.SetPermanent();
  speed.SetLimited(300);
  speed.SpendTime(301);
  EXPECT_TRUE(speed.IsSpeedUp());
}

TEST_F(TimedRecordsTest, BonusTimeExtendsARunningBonusAndStartsAnEndedOneFromNow) {
  BonusStateData bonus;
  bonus.AddLimit(TimeSpan::FromMinutes(30));
  bonus.AddLimit(TimeSpan::FromHours(1));
  EXPECT_EQ(bonus.EndTime, DateTime::Now().AddMinutes(90));
  MoveClock(TimeSpan::FromHours(2));
  EXPECT_FALSE(bonus.IsActivated());
}

}  // namespace
}  // namespace vesk
