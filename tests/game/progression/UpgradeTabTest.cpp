/*
 * Checks buying on the upgrade tab: the discount, the badge, short presses and holds, the hint at
 * holding and the lesson of the first upgrade. Cases set a balance, press a buy button for a
 * measured time and compare the deck's levels and the cash that is left. Levels and the count of
 * short presses carry over between presses within a case, so the order of the presses matters and
 * gains are measured as differences.
 */
#include "game/Scripts/Views/Upgrades/DeckUpgradeManager.h"
#include "tests/game/progression/ProgressionTest.h"

namespace vesk {
namespace {

class UpgradeTabTest : public ProgressionTest {
 protected:
  // Far more than the presses here can spend, so that time and not cash limits the purchases.
  static constexpr double kFortune = 1e30;

  // Takes the level already held: EnergyCost(0) is the price of the first purchase.
  static double EnergyCost(int level) { return Prices().UpgradeCostOfEnergyChargeSpeed.GetCost(level); }
};

TEST_F(UpgradeTabTest, OnlyTheFirstSoldierOfTheFirstRankIsDiscounted) {
  Launch();
  struct Case {
    int story, rank, soldier;
    double price;
  };
  // The first case pays a tenth of 100. The others change the soldier, the rank or the story, one
  // at a time, and any of these alone brings back the full price.
  for (const Case& c : {Case{0, 0, 1, 10}, Case{0, 0, 2, 100}, Case{0, 1, 1, 100}, Case{1, 0, 1, 100}}) {
    Stage().Timeline = c.story;
    Deck().SetRank(c.rank);
    EXPECT_EQ(DeckUpgradeManager::AdjustCost(100, c.soldier), c.price) << c.story << c.rank << c.soldier;
  }
}

TEST_F(UpgradeTabTest, ASoldierCostsExactlyItsPriceAndThenNoLongerLightsTheBadge) {
  Launch();
  constexpr int kDearLevel = 200;
  // Puts both level upgrades out of reach of a soldier's price, so that the soldier alone can
  // light the badge.
  Deck().LvOfEnergyChargeSpeed = Deck().LvOfCastleHP = kDearLevel;
  const double price = DeckUpgradeManager::AdjustCost(Prices().UnlockSoldierCostList[1], 1);
  SetCash(price / 2);
  Open("subtab-upgrade");
  EXPECT_FALSE(you.IsReady("unlock-1/buy"));
  EXPECT_FALSE(Shows("tab-upgrade/badge"));

  // The badge follows the balance at once, without the tab being opened again.
  SetCash(price);
  EXPECT_TRUE(Shows("tab-upgrade/badge"));
  you.Tap("unlock-1/buy");
  EXPECT_TRUE(Deck().IsSoldierUnlocked(1));
  EXPECT_EQ(Cash(), 0);

  // The same balance as before the purchase, but soldier 1 is bought and nothing else on the tab
  // is within reach.
  SetCash(price);
  EXPECT_FALSE(Shows("tab-upgrade/badge"));
}

TEST_F(UpgradeTabTest, AShortPressBuysOneLevelAndAHoldBuysEverFaster) {
  Launch();
  SetCash(kFortune);
  Open("subtab-upgrade");
  struct Case {
    double seconds;
    int least, most;
  };
  // Half a second buys 3, a pace that would give 12 in two seconds; the 20 or more expected show
  // that the hold speeds up.
  for (const Case& c : {Case{0, 1, 1}, Case{0.05, 1, 1}, Case{0.15, 1, 1}, Case{0.5, 3, 3}, Case{2, 20, 27}}) {
    const int before = Deck().LvOfEnergyChargeSpeed;
    you.Hold("energy-level/buy", c.seconds);
    // Time for a purchase that wrongly came after the release to show up in the count.
    session.Wait(1);
    EXPECT_GE(Deck().LvOfEnergyChargeSpeed - before, c.least) << c.seconds;
    EXPECT_LE(Deck().LvOfEnergyChargeSpeed - before, c.most) << c.seconds;
  }
}

TEST_F(UpgradeTabTest, AHoldEndsWithTheCoinsAndDoesNotResumeByItself) {
  Launch();
  // Pays for exactly three levels, so the hold runs dry long before its two seconds are over.
  SetCash(EnergyCost(0) + EnergyCost(1) + EnergyCost(2));
  Open("subtab-upgrade");
  you.Hold("energy-level/buy", 2);
  EXPECT_EQ(Cash(), 0);

  // New coins after the hold must not start it again: the level stays at 3.
  SetCash(kFortune);
  session.Wait(1);
  EXPECT_EQ(Deck().LvOfEnergyChargeSpeed, 3);
}

TEST_F(UpgradeTabTest, TheThirdShortPressHintsAtHolding) {
  Launch();
  SetCash(kFortune);
  Open("subtab-upgrade");
  // A press of 0.1 seconds counts as short, and the first two pass without a hint.
  for (const bool hints : {false, false, true}) {
    you.Hold("castle-level/buy", 0.1);
    session.Wait(0.5);
    EXPECT_EQ(Shows("castle-level/hint"), hints);
  }
  // A purchase on the other button puts the hint away.
  you.Tap("energy-level/buy");
  session.Wait(0.5);
  EXPECT_FALSE(Shows("castle-level/hint"));
}

TEST_F(UpgradeTabTest, AHoldThatWantsTheHintOpensItAgainAtEachPurchase) {
  Launch();
  SetCash(kFortune);
  Open("subtab-upgrade");
  // Two short presses stop just before the hint, so the hold that follows is the third press.
  for (int press = 0; press < 2; ++press) {
    you.Hold("castle-level/buy", 0.1);
    session.Wait(0.5);
  }
  // Each pause between purchases closes the hint; the next purchase opens it again.
  you.Hold("castle-level/buy", 0.9);
  EXPECT_TRUE(Shows("castle-level/hint"));
}

// The battle that teaches the first upgrade shows the hand with its shade; the tab itself only puts it away.
TEST_F(UpgradeTabTest, TheHandOnTheEnergyButtonComesOnlyWithTheFirstUpgradeLesson) {
  // One battle puts the player in the lesson, and the usual number is well past it.
  for (const auto& [battles, isPointedAt] : {std::pair{1, true}, std::pair{kManyBattles, false}}) {
    SCOPED_TRACE(battles);
    Launch(battles);
    SetCash(kFortune);
    you.Tap("tab-upgrade");
    EXPECT_EQ(Shows("energy-level/cursor"), isPointedAt);
  }
}

TEST_F(UpgradeTabTest, TheFirstUpgradeShadeLiftsWhateverTheBalance) {
  struct Case {
    double timesFirstPrice;
    int endings;
  };
  // Twice the price does not end the tutorial, yet leaves too little for the dearer second level.
  for (const Case& c : {Case{0, 0}, Case{0.5, 0}, Case{2, 0}, Case{1, 1}}) {
    SCOPED_TRACE(c.timesFirstPrice);
    // Empties the deck before each launch, so that a level bought in an earlier case does not
    // change the price or end the lesson.
    session.Plant(platform::Store::SaveFile, "PlayerDeck", "{}");
    Launch(1);
    // The counts would otherwise add up over the cases.
    heard.clear();
    Listen("EndFirstUpgrade");
    SetCash(c.timesFirstPrice * EnergyCost(0));
    you.Tap("tab-upgrade");
    // Below the first price there is no hand and no shade, so the battle tab is free at once. From
    // that price on the tab is blocked until the purchase is made.
    if (c.timesFirstPrice >= 1) {
      EXPECT_TRUE(Shows("energy-level/cursor"));
      EXPECT_FALSE(you.IsReady("tab-battle"));
      you.Tap("energy-level/buy");
    }
    EXPECT_TRUE(you.IsReady("tab-battle"));
    EXPECT_FALSE(Shows("energy-level/cursor"));
    EXPECT_EQ(heard["EndFirstUpgrade"], c.endings);
  }
}

}  // namespace
}  // namespace vesk
