#include <gtest/gtest.h>

#include <set>

#include "engine/core/DateTime.h"
#include "framework/Architecture/Models/Models.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "framework/CloudSave/CloudData.h"
#include "game/EndlessOffer/ModelEndlessOffer.h"
#include "game/LoginReward/TimeLimitChecker.h"
#include "game/Scripts/Models/Missions/ModelMissionProgress.h"
#include "tools/playtest/PlaySession.h"
#include "tools/playtest/Player.h"

namespace vesk {
namespace {

using platform::Store;

/// A veteran at story 3 lives through a week of the device's clock: in steps, in one jump and backwards. The login
/// bonus, the endless offer and the daily missions each keep to their calendar.
class LiveOpsClockTest : public testing::Test {
 protected:
  LiveOpsClockTest() {
    for (const char* flag : {"GDPR_OK", "CheckOpening", "IsTutorialBattle", "IsTutorialEnded", "IsTutorialUpgradeEnded",
                             "FirstGiveGemSaveKey", "speedUpPopUpIsShown"}) {
      session.Plant(Store::Preferences, flag, "1");
    }
    session.Plant(Store::SaveFile, "USER_PROPERTY", R"({"LevelDatas": {"-9999": {"StartCount": 30}}})");
    session.Plant(Store::SaveFile, "LevelOfStagek", R"({"Timeline": 2, "Battle": 1})");
    session.Plant(Store::SaveFile, "WALLET_DOUBLE_STATE", R"({"100": 0})");
    Arrive();
  }

  void TearDown() override { EXPECT_EQ(session.Faults(), 0); }

  /// Starts again and gets past what opens by itself: the login bonus is claimed, the endless offer closed.
  void Arrive() {
    session.KillAndLaunch();
    Settle();
    // Whatever opened has closed, and what it saved is on disk; the second start of the day finds nothing new.
    session.Relaunch();
    Settle();
  }

  void Settle() {
    for (int frame = 0; frame < 60 * 40; ++frame) {
      session.Frames();
      if (player.IsReady("LOGUIN_BONUS/claim")) {
        player.Tap("LOGUIN_BONUS/claim");
        ++claims;
        claimedOn.insert(DateTime::Now().Date());
      } else if (player.IsReady("ENDLESS_OFFER/close")) {
        player.Tap("ENDLESS_OFFER/close");
      } else if (player.IsReady("battle-button")) {
        break;
      }
    }
    player.Until("battle-button");
  }

  void Move(double hours) {
    session.MoveClock(TimeSpan::FromHours(hours));
    Arrive();
  }

  static int TakenDays() { return TimeLimitChecker::TakenDays(); }
  static double Gems() { return GetModel<ModelWalletDouble>().GetCount(CurrencyKindDouble::Gem); }

  PlaySession session;
  Player player{session};
  int claims = 0;
  std::set<DateTime> claimedOn;
};

TEST_F(LiveOpsClockTest, AWeekInStepsGivesOneBonusADayAndTheEndlessOfferItsCycles) {
  const DateTime start = DateTime::Now();
  std::set<DateTime> days{start.Date()};
  int lastPattern = -1;
  int patternsDrawn = 0;
  DateTime lastDrawnOn = DateTime::MinValue();
  for (double hours = 5; hours <= 168; hours += 5) {
    Move(5);
    days.insert(DateTime::Now().Date());
    const MissionProgressData& missions = GetModel<ModelMissionProgress>().Data;
    if (missions.LastSetAt.Date() == DateTime::Now().Date() && missions.LastSetAt != DateTime::MinValue()) {
      const DateTime drawnOn = missions.LastSetAt.Date();
      if (drawnOn != lastDrawnOn) ++patternsDrawn;
      lastDrawnOn = drawnOn;
      lastPattern = missions.MissionPatternIndex;
    }
    EXPECT_GE(GetModel<ModelEndlessOffer>().ReciveCnt(), 0) << "at " << hours << " h";
    EXPECT_GE(Gems(), 0) << "at " << hours << " h";
  }
  EXPECT_EQ(claims, static_cast<int>(days.size())) << "one bonus on each calendar day that the game was started";
  EXPECT_EQ(claims, static_cast<int>(claimedOn.size())) << "never twice on one day";
  EXPECT_EQ(TakenDays(), claims);
  EXPECT_EQ(patternsDrawn, static_cast<int>(days.size())) << "a new day's missions at the first start of each day";
  EXPECT_GE(lastPattern, 0);
  // 165 hours on: the first cycle (130 h) is over and the second is open.
  EXPECT_FALSE(GetModel<ModelEndlessOffer>().IsCloseTime());
}

TEST_F(LiveOpsClockTest, AJumpOfAWeekGivesOneBonusAndAClockSetBackGivesNoneUntilItPassesTheLast) {
  ASSERT_EQ(claims, 1) << "the first start after the seeding is due";
  Move(168);
  EXPECT_EQ(claims, 2);
  Move(-72);
  EXPECT_EQ(claims, 2);
  Move(48);
  EXPECT_EQ(claims, 2) << "still a day before the last claim";
  Move(16);
  EXPECT_EQ(claims, 2) << "on the last claim's own date";
  Move(24);
  EXPECT_EQ(claims, 3);
  EXPECT_EQ(TakenDays(), 3);
}

}  // namespace
}  // namespace vesk
