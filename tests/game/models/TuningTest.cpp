/*
 * Checks how remotely fetched values reach GameConstant, and how the tutorial flag and the energy
 * ad decide from tuning, preferences and counts. The fetch tests write remote-config.json into the
 * fixture's data directory, initialize the remote services, run some frames and then read the
 * constants. The file must be complete before Initialize, and the constants are shared by whatever
 * calls GameConstant::Get(), so RelaunchModels is used to get the defaults back.
 */
#include <fstream>
#include <limits>

#include "engine/assets/Assets.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/RemoteConfig/RemoteServicesInit.h"
#include "framework/UserProperty/ModelUserProperty.h"
#include "game/Scripts/Models/Counters/RewardedAdCounts.h"
#include "game/Scripts/Models/Progress/TutorialBattleFlag.h"
#include "tests/support/ModelsTest.h"

namespace vesk {
namespace {

using TuningTest = ModelsTest;

TEST_F(TuningTest, AFetchOverwritesOnlyTheRemoteValuesThatItNames) {
  // A reference to the live constants, so the checks after the fetch see the new values. The
  // tutorial speed is copied, because it has to be compared with its state before the fetch.
  const GameConstant& tuning = GameConstant::Get();
  const float tutorialSpeed = tuning.TutorialEnergyChargeSpeedBaseup;
  ASSERT_GT(tutorialSpeed, 0) << "the tutorial could not be played";
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the services read it.
  std::ofstream(options.dataDir + "/remote-config.json") << R"({
      "CardOpenBattleCount": 7.9, "EnableOpening": false, "LatestVersion": "2.0.0", "CardGachaInit": "101;x;202",
      "PurchaseGuidanceGem": 50.5, "EnemyStateMultiHp_1_1": 0.1, "NeedGemToBuyCard": 1})";
  Assets::Get().Load<RemoteServicesInit>("services/remote").Initialize();
  Frames(10);

  // Numbers for whole constants lose their fraction, 7.9 becoming 7 and 50.5 becoming 50, and the
  // list "101;x;202" drops the entry that is no number.
  EXPECT_EQ(tuning.CardOpenBattleCount, 7);
  EXPECT_FALSE(tuning.EnableOpening);
  EXPECT_EQ(tuning.LatestVersion, "2.0.0");
  EXPECT_EQ(tuning.CardGachaInit, (std::vector{101, 202}));
  EXPECT_EQ(tuning.PurchaseGuidanceGem, 50);
  // The value passes through a float on its way to a double, so it equals 0.1F widened and not the
  // double 0.1.
  EXPECT_EQ(tuning.EnemyStateMultiHp_1_1, static_cast<double>(0.1F));
  // The fetch names this constant with the value 1, yet it keeps its 100: being named is not
  // enough for a constant to be replaced.
  EXPECT_EQ(tuning.NeedGemToBuyCard, 100);
  EXPECT_EQ(tuning.TutorialEnergyChargeSpeedBaseup, tutorialSpeed);
  EXPECT_FALSE(tuning.LoginBonusRewardList.empty());

  // Fetched values do not outlive a relaunch: EnableOpening is true again until another fetch
  // turns it off.
  RelaunchModels();
  EXPECT_TRUE(GameConstant::Get().EnableOpening);
}

TEST_F(TuningTest, ARemoteNumberThatItsArithmeticCannotHoldIsRefusedNamedAndLeavesTheDefault) {
  // Each is one fetch, in which the ends of an `int` still hold for a value that is only compared.
  const struct {
    const char* file;
    // The one value in each fetch that must be accepted, at the lowest and then the highest int.
    int shopOpenBattleCount;
  } fetches[] = {
      {R"({"DailyEnergyRewardBaseUp": 2147483647, "StageBaseFood_1_1": -1, "CardOpenBattleCount": 1e300,
           "EnergyChargeSpeedBaseup": 1e300, "EnemyStateMultiHp_1_1": -0.5, "StoryupPurchaseKind": -1,
           "ShopOpenBattleCount": -2147483648})",
       std::numeric_limits<int>::min()},
      {R"({"DailyEnergyRewardBaseUp": 1e300, "StageBaseFood_1_1": 1000001, "CardOpenBattleCount": -1e10,
           "EnergyChargeSpeedBaseup": -0.1, "EnemyStateMultiHp_1_1": 1e39, "StoryupPurchaseKind": 2147483648,
           "ShopOpenBattleCount": 2147483647})",
       std::numeric_limits<int>::max()},
  };
  for (const auto& [file, shopOpenBattleCount] : fetches) {
    SCOPED_TRACE(file);
    // Clears what the previous fetch left, and has to come before the default speed is read.
    // Without it the second round would start with the first round's ShopOpenBattleCount.
    RelaunchModels();
    // The content's own default, which a refused value must leave in place.
    const float energySpeed = GameConstant::Get().EnergyChargeSpeedBaseup;
    std::ofstream(options.dataDir + "/remote-config.json") << file;
    // Marks where this round's messages begin. Otherwise the second round could pass on the
    // refusals logged in the first.
    const std::size_t logStart = LogText().size();
    Assets::Get().Load<RemoteServicesInit>("services/remote").Initialize();
    Frames(10);

    const GameConstant& tuning = GameConstant::Get();
    // The defaults must survive values wrong in different ways: 1000001 fits an int but is above
    // the limit for stage food, 2147483648 is one past the largest int, and 1e39 is too large for
    // a float.
    EXPECT_EQ(tuning.DailyEnergyRewardBaseUp, 0);
    EXPECT_EQ(tuning.StageBaseFood_1_1, 2);
    EXPECT_EQ(tuning.CardOpenBattleCount, 5);
    EXPECT_EQ(tuning.EnergyChargeSpeedBaseup, energySpeed);
    EXPECT_EQ(tuning.EnemyStateMultiHp_1_1, 1.0);
    EXPECT_EQ(tuning.StoryupPurchaseKind, 0);
    EXPECT_EQ(tuning.ShopOpenBattleCount, shopOpenBattleCount);
    const std::string log = LogText().substr(logStart);
    for (const char* key : {"DailyEnergyRewardBaseUp", "StageBaseFood_1_1", "CardOpenBattleCount",
                            "EnergyChargeSpeedBaseup", "EnemyStateMultiHp_1_1", "StoryupPurchaseKind"}) {
      EXPECT_THAT(log, testing::HasSubstr(std::string("The remote value ") + key + " is ")) << key;
    }
    // An accepted value leaves no message, so the log names just the refused ones.
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("ShopOpenBattleCount")));
  }
}

TEST_F(TuningTest, ThePlayerWhoSawTheFirstHintGetsTheTutorialBattleOnceMore) {
  EXPECT_FALSE(TutorialBattleFlag::IsRaised()) << "there is no runner yet";
  Preferences::SetInt(TutorialBattleFlag::IS_TUTORIAL_ENDED, 1);
  TutorialBattleFlag flag;
  // Constructing the flag raises it, but does not by itself make the battle a tutorial one; that
  // takes the SetIsTutorialBattle call below.
  EXPECT_TRUE(TutorialBattleFlag::IsRaised());
  EXPECT_FALSE(flag.IsTutorialBattle());
  flag.SetIsTutorialBattle(true);
  EXPECT_TRUE(flag.IsTutorialBattle());

  // A TutorialKind of 0 overrides the answer without touching the stored preference, which is
  // still 1 afterwards.
  GameConstant::Get().TutorialKind = 0;
  EXPECT_FALSE(flag.IsTutorialBattle());
  EXPECT_EQ(Preferences::GetInt(TutorialBattleFlag::IS_TUTORIAL_BATTLE), 1);
}

TEST_F(TuningTest, TheEnergyAdComesWithTheThirdBattleTwiceADayAndNeverInTheTutorial) {
  for (int battle = 0; battle < 2; ++battle) {
    // Asked before each start is counted, so the answer is no with 0 and 1 starts and becomes yes
    // once there are 2, which is when the third battle comes.
    EXPECT_FALSE(EnergyRewardedAdCount::CheckCanReceive());
    GetModel<ModelUserProperty>().Data.AddStartCount("000_000");
  }
  for (int ad = 0; ad < 2; ++ad) {
    EXPECT_TRUE(EnergyRewardedAdCount::CheckCanReceive());
    GetModel<ModelEnergyRewardedAdCount>().Data.Receive();
  }
  EXPECT_FALSE(EnergyRewardedAdCount::CheckCanReceive());
  // With both ads taken, the next day alone makes the ad available again; the battle starts still
  // count.
  MoveClock(TimeSpan::FromDays(1));
  EXPECT_TRUE(EnergyRewardedAdCount::CheckCanReceive());
  // Created last, with the clock and counts unchanged since the yes above, so the flag's existence
  // is what turns the answer to no.
  TutorialBattleFlag flag;
  EXPECT_FALSE(EnergyRewardedAdCount::CheckCanReceive());
}

}  // namespace
}  // namespace vesk
