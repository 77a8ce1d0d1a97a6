/*
 * Plays whole battles on the arena stage and checks waves, energy, rates, castles, endings and
 * continues. A typical test changes the battle's data or the constants, calls Start, steps time,
 * and then reads the stage's lists, the labels or the recorded events. Castles are felled through
 * Raze, whose effect reaches the runner through the channels that the fixture listens to. Several
 * tests start battle after battle on one stage, so they also depend on Start replacing what the
 * previous battle left.
 */
#include <array>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/UserProperty/ModelUserProperty.h"
#include "game/Scripts/Models/Player/BonusStates.h"
#include "tests/game/battle/ArenaTest.h"

namespace vesk {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

class BattleManagerTest : public ArenaTest {
 protected:
  // Raises the button's event directly, without looking at Interactable. A tap on a greyed button
  // therefore still reaches the handlers, and they have to refuse it themselves.
  void Click(std::string_view button) { At<Button>(button).OnClick.Raise(); }

  // Takes exactly the points that are left, so it works for a castle of whatever size the rates
  // have made.
  static void Raze(const Ref<Castle>& castle) { castle->HP().TakeDamage(castle->HP().HP()); }
};

TEST_F(BattleManagerTest, WavesComeAtTheirTimeInALineAcrossTheLane) {
  // The first number of a set is its time since the start of the battle, and the sets need not be
  // sorted: the three at 0.5 come while the one at 1, listed first, is still waiting. Kind 7 is
  // not in the deck.
  Battle().EnemySpawnSetList = {{1, {0}}, {0.5F, {0, 1, 2}}, {0.5F, {0, 7}}, {0.5F, {2}}};
  Start(5);
  Frames(2, 0.2F);
  EXPECT_TRUE(Stage().EnemyList.empty());
  Frames(1, 0.2F);

  std::vector<float> heights;
  for (const Ref<Soldier>& unit : Stage().EnemyList) heights.push_back(unit->Position().y);
  // Units of a set stand 0.05 apart, centred on the lane: three give -0.05, 0 and 0.05. The pair
  // {0, 7} has places at -0.025 and 0.025, but kind 7 spawns nobody, so only the first is filled.
  // The lone unit of the last set stands at 0.
  EXPECT_THAT(heights, Pointwise(FloatNear(1e-6F), {-0.05F, 0.0F, 0.05F, -0.025F, 0.0F}));
  EXPECT_EQ(Stage().EnemyList[2]->GetNode().Name(), "Enemy_0_2");
  EXPECT_EQ(Stage().EnemyList[2]->HP(), 45);
}

TEST_F(BattleManagerTest, OnlyTheVeryFirstBattleIsTunedByLoyalty) {
  GameConstant::Get().EnemyStateMultiHp_1_1 = 2;
  GameConstant::Get().EnemyStateMultiHp_1_1_NotLoyal = 0.5F;
  Battle().EnemySpawnSetList = {{0, {0}}};
  const struct {
    int battle;
    int loyalty;
    double hp;
  } cases[] = {{0, 10, 20}, {0, 0, 5}, {1, 0, 10}};
  // The soldier has 10 points of its own. In battle 0 a loyalty of 10 doubles them to 20 and a
  // loyalty of 0 halves them to 5; in battle 1 neither constant applies. Reading the unit at index
  // 0 relies on Start having cleared the previous battle's enemies.
  for (const auto& [battle, loyalty, hp] : cases) {
    GetModel<ModelLevelOfStage>().Data.SetCurrentBattle(battle);
    GetModel<ModelUserProperty>().Data.UserLoyalty = loyalty;
    Start();
    Frames();
    EXPECT_EQ(Stage().EnemyList.at(0)->HP(), hp);
  }
}

TEST_F(BattleManagerTest, TapsNeverSpendEnergyThatIsNotThere) {
  Start();
  ASSERT_EQ(Energy().Count(), 6);
  Click("spawn-1");
  EXPECT_TRUE(IsShown("spawn-1/lock"));
  // A soldier of the first button costs 3, so the 6 energy pays for two and the third tap must do
  // nothing. The locked second button has spent nothing before that.
  for (int tap = 0; tap < 3; ++tap) Click("spawn-0");
  EXPECT_EQ(Stage().PlayerList.size(), 2U);
  EXPECT_EQ(Energy().Count(), 0);
  Frames();
  EXPECT_FALSE(At<Button>("spawn-0").Interactable());

  // Three energy would buy another soldier, so it is the ended battle that has to refuse this tap.
  // The two soldiers bought earlier are gone from the list as well.
  Energy().Add(3);
  Runner().Retire();
  Click("spawn-0");
  EXPECT_TRUE(Stage().PlayerList.empty());
}

TEST_F(BattleManagerTest, TheRatesReachTheUnitsTheCastleAndTheEnergy) {
  BattleModeConfig config(ModeBattle::Classic);
  config.DamageRate = 2;
  config.HpRate = 3;
  config.CastleHPRate = 1.5F;
  config.FoodRate = 4;
  GameConstant::Get().EnergyChargeSpeedBaseup = 0.25F;
  GetModel<ModelBonusProductState>().Data.AddLimit(TimeSpan::FromHours(1));
  Record().LvOfCastleHP = 2;
  Start(0, config);

  const Soldier& unit = Runner().SpawnPlayerSoldier(Kind(kMelee));
  EXPECT_EQ(unit.GetDamage(), 4);
  // The product in brackets is formed in single precision before it is widened. Written in another
  // order it could differ in the last digits and fail the exact comparison.
  EXPECT_EQ(unit.HP(), 10.0 * (3 * 1.1F));
  // Castle level 2 stands for 30 points, and the rate of 1.5 makes them 45.
  EXPECT_EQ(Stage().CastleL->HP().HP(), 45);
  Wait(2.1);
  EXPECT_EQ(Energy().Count(), 4 + 2 + 30 + 2);
}

// A boost is summed in single precision, so 1.03 and 1.06 land just under and 100 castle points become 102.99999.
// The battle keeps that, but the castle's text must not cut it to one point too few.
TEST_F(BattleManagerTest, TheCastleShowsItsBoostedHitPointsRoundedAndKeepsThemExact) {
  static constexpr std::array kBoosts{0, 3, 6, 8, 10, 33};
  struct Size {
    int level;
    double hp;
    std::array<const char*, kBoosts.size()> shown;
  };
  // The points are 20 plus 5 for each level, so level 16 gives 100 and level 56 gives 300. The
  // texts round to the nearest whole: 20 points with 3% more are 20.6 and read 21, with 6% more
  // they are 21.2 and still read 21.
  const Size sizes[] = {
      {0, 20, {"20", "21", "21", "22", "22", "27"}},
      {16, 100, {"100", "103", "106", "108", "110", "133"}},
      {56, 300, {"300", "309", "318", "324", "330", "399"}},
      {19996, 100000, {"100.0K", "103.0K", "106.0K", "108.0K", "110.0K", "133.0K"}},
  };
  for (const Size& size : sizes) {
    for (size_t i = 0; i < kBoosts.size(); ++i) {
      SCOPED_TRACE(testing::Message() << size.hp << " points, +" << kBoosts[i] << "%");
      BattleModeConfig config(ModeBattle::Classic);
      // The boost is added in single precision, and the expected points below use the same config
      // value, so both sides carry the same tiny error and can be compared exactly.
      config.CastleHPRate += static_cast<float>(kBoosts[i]) / 100;
      Record().LvOfCastleHP = size.level;
      Start(0, config);

      const HasHP& castle = Stage().CastleL->HP();
      EXPECT_EQ(castle.HP(), size.hp * config.CastleHPRate);
      EXPECT_EQ(Stage().CastleL->GetNode().FindBelow<Label>()->Text(), size.shown[i]);
    }
  }

  // Rounding must not make a castle that still stands read 0.
  HasHP& castle = Stage().CastleL->HP();
  // Leaves about 0.4 points, which rounding to the nearest whole would show as 0.
  castle.TakeDamage(castle.HP() - 0.4);
  EXPECT_EQ(Stage().CastleL->GetNode().FindBelow<Label>()->Text(), "1");
}

TEST_F(BattleManagerTest, EnergyComesOneAStepAndAClaimIsThirtySecondsOfIt) {
  // The first two values multiply to 0.45 energy a second. Five seconds bring 2.25, handed out one
  // a step: 1, then 2, and then nothing more, as the rest is below one. Thirty seconds are worth
  // 13.5, of which the claim adds 13.
  Energy().SetUP(0.9F, 0.5F, 0);
  Energy().Run();
  for (const auto& [seconds, count] : {std::pair{5.0F, 1}, {0.0F, 2}, {0.0F, 2}}) {
    Energy().UPD(seconds);
    EXPECT_EQ(Energy().Count(), count);
  }
  Energy().OnClaimEnergy(1);
  EXPECT_EQ(Energy().Count(), 2 + 13);
}

TEST_F(BattleManagerTest, EachEndingRaisesItsOwnEventOnceAndShowsItsResultLater) {
  const struct {
    void (BattleManager::*end)();
    const char* event;
    double delay;
    const char* result;
  } cases[] = {{&BattleManager::Win, "GAME_COMPLETE", 2, "won"},
               {&BattleManager::Lose, "GAME_OVER", 2, "lost"},
               {&BattleManager::Retire, "GAME_RETIRE", 0.6, "lost"}};
  // The listeners are added once, outside the loop. Adding them for each case would count one
  // result several times.
  int results = 0;
  On("show-win-result", [&] { ++results; });
  On("show-lose-result", [&] { ++results; });
  for (const auto& ending : cases) {
    events.clear();
    Start();
    (Runner().*ending.end)();
    // Calls the same ending a second time and the other two as well. None of these calls may raise
    // an event or schedule another result.
    for (const auto& other : cases) (Runner().*other.end)();
    Wait(ending.delay - 0.1);
    EXPECT_TRUE(IsShown("ended"));
    Wait(0.2);
    EXPECT_TRUE(IsShown(ending.result));
    // Two more seconds outlast the longest delay in the table, so a second result from one of the
    // extra calls would have been counted by now.
    Wait(2);
    EXPECT_EQ(std::exchange(results, 0), 1);
    EXPECT_THAT(events, ElementsAre("READY", "GAME_START", ending.event));
  }
}

TEST_F(BattleManagerTest, WhenBothCastlesFallTheFirstCountsAndAContinueStillWins) {
  Start();
  // The left castle is the player's, so its fall pauses the battle, and no win is raised during
  // the second that follows. The right castle's fall is not lost, though: after Revive a single
  // step brings GAME_COMPLETE.
  Raze(Stage().CastleL);
  Raze(Stage().CastleR);
  Wait(1);
  EXPECT_FALSE(Runner().IsPlaying());
  EXPECT_THAT(events, ElementsAre("READY", "GAME_START"));

  Runner().Revive();
  Frames();
  EXPECT_THAT(events, ElementsAre("READY", "GAME_START", "GAME_COMPLETE"));
}

TEST_F(BattleManagerTest, AContinueGrantsItsEnergyAndACastleThatCanFallAgain) {
  Start();
  for (int fall = 1; fall <= 2; ++fall) {
    Raze(Stage().CastleL);
    Wait(1);
    ASSERT_FALSE(Runner().IsPlaying());
    EXPECT_TRUE(IsShown("castle-left/ruin"));
    Runner().Revive();
    EXPECT_FALSE(IsShown("castle-left/ruin"));
    EXPECT_TRUE(IsShown("castle-left/walls"));
    EXPECT_EQ(Stage().CastleL->HP().HP(), 20);
    // The sum is exact although a second has passed since the fall, so energy must not charge
    // while the battle is paused. The grants of both continues add up on the 6 of the start.
    EXPECT_EQ(Energy().Count(), 6 + fall * GameConstant::Get().ContinueProductAdd);
    Frames();
  }
}

TEST_F(BattleManagerTest, TheFirstRealBattlePointsAtTheFirstButtonOnce) {
  for (const bool isPointedAt : {true, false}) {
    Start();
    Frames();
    EXPECT_EQ(IsShown("spawn-0/cursor"), isPointedAt);
    Runner().Retire();
    // A retired battle shows its result after 0.6 seconds, so one second lets it finish before the
    // next Start.
    Wait(1);
  }
}

TEST_F(BattleManagerTest, AHundredBattlesLeaveNothingBehind) {
  Battle().EnemySpawnSetList = {{0, {0, 1, 2}}};
  const auto fight = [this] {
    Start();
    Ally(Kind(kRanged), {1, 0});
    Frames(8, 0.2F);
    Raze(Stage().CastleL);
    Frames();
    Runner().Revive();
    Raze(Stage().CastleR);
    // Takes 2.7 seconds, more than the 2 after which a win shows its result, so EndGame comes
    // after the whole ending has played.
    Frames(9, 0.3F);
    Runner().EndGame();
    Frames();
    return std::pair{Node::LiveCount(), LiveHandlerCount()};
  };
  // The first battle sets the mark, so what is created once and then kept does not count as a
  // leak. With it, the 98 of the loop and the last one, a hundred battles are played.
  const auto afterFirst = fight();
  for (int battle = 2; battle < 100; ++battle) fight();
  EXPECT_EQ(fight(), afterFirst);
}

}  // namespace
}  // namespace vesk
