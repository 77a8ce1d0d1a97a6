/*
 * Plays a battle that opens with the offer of free energy and checks that the hold on the battle,
 * isPlayStop, ends with the offer. The constructor brings each test to the point where the battle
 * has just been started.
 */
#include <gtest/gtest.h>

#include "framework/RemoteConfig/GameConstant.h"
#include "game/Scripts/Ads/ButtonAdEnergy.h"
#include "game/Scripts/Battle/BattleManager.h"
#include "tools/playtest/PlaySession.h"
#include "tools/playtest/Player.h"

namespace vesk {
namespace {

using platform::Store;

class FreeEnergyTest : public testing::Test {
 protected:
  FreeEnergyTest() {
    for (const char* flag : {"GDPR_OK", "IsTutorialBattle", "IsTutorialEnded", "speedUpPopUpIsShown"}) {
      session.Plant(Store::Preferences, flag, "1");
    }
    session.Plant(Store::SaveFile, "USER_PROPERTY", R"({"LevelDatas": {"-9999": {"StartCount": 20}}})");
    session.Plant(Store::SaveFile, "LevelOfStagek", R"({"Battle": 1})");
    session.Relaunch();
    player.Until("battle-button");
    // Set after the relaunch and before the tap, so that the battle finds it on as it starts.
    GameConstant::Get().DailyEnergyRewardFirstFree = true;
    player.Tap("battle-button");
  }

  // Runs after each test, so a fault fails it even where its own checks pass.
  void TearDown() override { EXPECT_EQ(session.Faults(), 0); }

  void TapWhenReady(std::string_view path) {
    player.Until(path);
    player.Tap(path);
  }

  PlaySession session;
  Player player{session};
};

TEST_F(FreeEnergyTest, HoldsTheBattleUntilItIsTaken) {
  player.Until("energy-ad/watch");
  EXPECT_TRUE(BattleManager::Instance()->isPlayStop);
  EXPECT_FALSE(player.IsReady("spawn-0"));
  player.Tap("energy-ad/watch");
  EXPECT_FALSE(BattleManager::Instance()->isPlayStop);
  EXPECT_FALSE(ButtonAdEnergy::IsFree());
  player.Until("spawn-0", 1);
}

TEST_F(FreeEnergyTest, ABattleThatEndsFirstLeavesNoHoldBehind) {
  // Gives up the battle with the offer still untaken, so the hold has to be released on another
  // path than the tap on the ad button.
  TapWhenReady("retire");
  TapWhenReady("RETIRE/apply");
  session.Wait(10);
  TapWhenReady("RESULT_LOSE/double");
  player.Until("battle-button");
  EXPECT_FALSE(BattleManager::Instance()->isPlayStop);
}

}  // namespace
}  // namespace vesk
