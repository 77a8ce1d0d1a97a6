/*
 * Plays the rune board through taps and checks the rune levels, the potions and gems spent, and
 * the boosts that result. Most cases write levels straight into the rune progress and then call
 * OpenRunes, which goes to the story that has the runes and shows the board. A rune with an entry
 * in the level map is unlocked, even at level 0, and one without an entry is locked. Completing
 * runes by Raise is what opens the next row, and a reset returns the board to its bottom row.
 */
#include <gmock/gmock.h>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Architecture/MasterData.h"
#include "game/Scripts/Battle/BattleModeConfig.h"
#include "game/Scripts/Models/Collection/ModelRuneProgress.h"
#include "game/Scripts/Screens/Card/RuneListManager.h"
#include "tests/game/progression/ProgressionTest.h"

namespace vesk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The board of the game's own table: row 1 holds rune 1; row 2 runes 2 and 3, each growing from 1; row 3 runes 4
// (from 2), 5 (from 2 and 3) and 6 (from 3).
class RuneBoardTest : public ProgressionTest {
 protected:
  // The live model data: levels written here skip the price and the unlocking that a raise would
  // bring.
  static RuneProgressData& Runes() { return GetModel<ModelRuneProgress>().Data; }
  static double Balance(CurrencyKindDouble kind) { return Wallet().GetCount(kind); }
  // Read from the table, so that the cases built on it follow a retuned last level.
  static int MaxLevelOf(int id) { return GetData<RuneListInfo>().GetRuneInfo(id)->Rune->MaxLevel; }

  /// In the story where the runes open.
  void OpenRunes() {
    // The constant counts stories from 1 and Timeline from 0.
    Stage().Timeline = GameConstant::Get().NeedStoryToUnlockRuneTab - 1;
    Open("tab-card");
    you.Tap("subtab-runes");
    session.Wait(0.5);
  }
  // Needs an unlocked rune below its last level and a potion to spend, or the upgrade button
  // cannot be pressed. Closes the profile again, so that calls can follow one another.
  void Raise(int id) {
    you.Tap("rune-" + std::to_string(id));
    you.Until("RUNE_PROFILE/upgrade");
    you.Tap("RUNE_PROFILE/upgrade");
    you.Tap("RUNE_PROFILE/close");
  }
  // Gives the ids in the order they entered the map, not sorted: a planted 999 stands before a 1
  // that is unlocked later.
  std::vector<int> Unlocked() const {
    std::vector<int> ids;
    for (const auto& [id, level] : Runes()._runeLevels) ids.push_back(id);
    return ids;
  }
  bool LineShows(int id, std::string_view line) {
    return session.Look().Find("rune-" + std::to_string(id) + "/" + std::string(line)) != nullptr;
  }
};

TEST_F(RuneBoardTest, AFirstLookOpensOnlyTheBottomRowAndNoRuneCountsYet) {
  Launch();
  Runes()._runeLevels[999] = 4;  // a rune that the tables no longer have
  OpenRunes();
  // The unknown rune stays in the save untouched, and its level 4 adds no line to the total below.
  EXPECT_THAT(Unlocked(), ElementsAre(999, 1));
  EXPECT_EQ(Runes().GetLevel(1), 0);
  EXPECT_THAT(RuneListManager::TotalBoostLines(Runes()), IsEmpty());
  you.Tap("rune-info");
  you.Until("RUNE_TOTAL_BOOST/none");
}

TEST_F(RuneBoardTest, CompletingARuneOpensTheRunesAboveThatGrowFromAnyCompletedRune) {
  Launch();
  Wallet().SetCount(CurrencyKindDouble::RunePotion, 20);
  // Row 2 is one step from done: rune 2 lacks one level and rune 3 is complete.
  Runes()._runeLevels = {{1, MaxLevelOf(1)}, {2, MaxLevelOf(2) - 1}, {3, MaxLevelOf(3)}};
  OpenRunes();
  // A complete rune 3 alone does not open rune 6 when the board is shown; the row waits for rune
  // 2.
  EXPECT_THAT(Unlocked(), ElementsAre(1, 2, 3));

  Raise(2);
  EXPECT_EQ(Runes().GetLevel(2), MaxLevelOf(2));
  // Rune 6 grows only from 3, which was complete before: it opens with the row.
  EXPECT_THAT(Unlocked(), ElementsAre(1, 2, 3, 4, 5, 6));
  // One level costs one potion, 20 - 1 = 19.
  EXPECT_EQ(Balance(CurrencyKindDouble::RunePotion), 19);

  // A complete rune takes nothing more.
  you.Tap("rune-2");
  you.Until("RUNE_PROFILE/complete");
  EXPECT_FALSE(session.Look().Find("RUNE_PROFILE/upgrade")->Get<Button>().Interactable());
}

// A table may lower a rune's last level under what a save holds: that rune is complete, and is raised no further.
TEST_F(RuneBoardTest, ARuneSavedAboveItsLastLevelIsCompleteAndTakesNothing) {
  Launch();
  // Potions are at hand, so the dead button is owed to the level and not to the price.
  Wallet().SetCount(CurrencyKindDouble::RunePotion, 5);
  Runes()._runeLevels = {{1, MaxLevelOf(1) + 2}};
  OpenRunes();
  EXPECT_TRUE(Shows("rune-1/done"));
  you.Tap("rune-1");
  you.Until("RUNE_PROFILE/complete");
  EXPECT_FALSE(session.Look().Find("RUNE_PROFILE/upgrade")->Get<Button>().Interactable());
  EXPECT_EQ(Balance(CurrencyKindDouble::RunePotion), 5);
  EXPECT_EQ(Runes().GetLevel(1), MaxLevelOf(1) + 2);
}

TEST_F(RuneBoardTest, WithoutARunePotionNothingIsRaisedAndALockedRuneOffersNoButton) {
  Launch();
  OpenRunes();
  // Rune 1 is unlocked, so its profile keeps the upgrade button but leaves it dead. Rune 2 below
  // is locked and its profile has no button at all.
  you.Tap("rune-1");
  you.Until("RUNE_PROFILE/incomplete");
  EXPECT_FALSE(session.Look().Find("RUNE_PROFILE/upgrade")->Get<Button>().Interactable());
  you.Tap("RUNE_PROFILE/close");

  you.Tap("rune-2");
  you.Until("RUNE_PROFILE/locked");
  EXPECT_FALSE(Shows("RUNE_PROFILE/upgrade"));
  EXPECT_FALSE(Shows("RUNE_PROFILE/incomplete"));
  EXPECT_EQ(Runes().GetSumRuneLevels(), 0);
}

TEST_F(RuneBoardTest, LinksRunDownToThePrerequisitesOnlyInTheRowBelow) {
  Launch();
  OpenRunes();
  struct Case {
    int id;
    bool left, center, right;
  };
  // 2 sits left over the centred 1, 3 right; 5 sits in the centre over 2 (left) and 3 (right).
  for (const Case c : {Case{1, false, false, false},
                       {2, false, false, true},
                       {3, true, false, false},
                       {4, false, true, false},
                       {5, true, false, true},
                       {6, false, true, false}}) {
    // The side says where a prerequisite stands as seen from the rune. Rune 3 on the right reaches
    // left to 1, rune 5 in the centre reaches both ways, and rune 4 stands straight above 2.
    EXPECT_EQ(LineShows(c.id, "left-line"), c.left) << c.id;
    EXPECT_EQ(LineShows(c.id, "centre-line"), c.center) << c.id;
    EXPECT_EQ(LineShows(c.id, "right-line"), c.right) << c.id;
  }
}

TEST_F(RuneBoardTest, PlacesOfARowFollowHowManyRunesItHolds) {
  Launch();
  // Empty progress, so the places follow from the ids alone.
  const RuneProgressData none;
  const auto ids = [&](const std::vector<int>& row) {
    std::vector<int> shown;
    // A row has three places, and an empty one is written as 0 here. One rune takes the middle,
    // two take the outer places, and a fourth is left out.
    for (const RuneData& place : RuneListManager::ConvertToViewLine(row, none))
      shown.push_back(place.IsEmpty() ? 0 : place.ID());
    return shown;
  };
  EXPECT_THAT(ids({1}), ElementsAre(0, 1, 0));
  EXPECT_THAT(ids({2, 3}), ElementsAre(2, 0, 3));
  EXPECT_THAT(ids({4, 5, 6, 7}), ElementsAre(4, 5, 6));
}

TEST_F(RuneBoardTest, ResetGivesBackEveryPotionForGemsAndARefusedOneChangesNothing) {
  Launch();
  // Four runes at level 3 make 12 levels, which is the number of potions the message promises and
  // the reset pays back.
  Runes()._runeLevels = {{1, 3}, {2, 3}, {3, 3}, {5, 3}};
  // One gem short of the price of 30.
  Wallet().SetCount(CurrencyKindDouble::Gem, 29);
  OpenRunes();

  you.Tap("potions/reset");
  you.Until("RuneReset/apply");
  EXPECT_THAT(session.Look().Find("RuneReset/message")->Get<Label>().Text(), testing::HasSubstr("12"));
  you.Tap("RuneReset/apply");
  you.Until("ITEM_LACK");
  EXPECT_EQ(Runes().GetSumRuneLevels(), 12);
  EXPECT_EQ(Balance(CurrencyKindDouble::Gem), 29);
  you.Tap("ITEM_LACK/close");
  // The reset pop-up is still open under the notice and has to be closed on its own.
  EXPECT_TRUE(Shows("RuneReset"));
  you.Tap("RuneReset/close");
  EXPECT_TRUE(Shows("potions/reset"));

  Wallet().SetCount(CurrencyKindDouble::Gem, 30);
  you.Tap("potions/reset");
  you.Until("RuneReset/apply");
  you.Tap("RuneReset/apply");
  EXPECT_FALSE(Shows("RuneReset"));
  EXPECT_EQ(Balance(CurrencyKindDouble::Gem), 0);
  EXPECT_EQ(Balance(CurrencyKindDouble::RunePotion), 12);
  // Rune 1 is unlocked again at once, as on a first look, while the rows above are locked. With no
  // levels left to give back, the reset button goes too.
  EXPECT_THAT(Unlocked(), ElementsAre(1));
  EXPECT_FALSE(Shows("potions/reset"));
}

TEST_F(RuneBoardTest, TheTotalAddsRunesOfOneTypeInOneLineAndIsWhatTheBattleReads) {
  Launch();
  // Read before any level is planted, so that the difference below leaves out the base rate.
  const float before = BattleModeConfig(ModeBattle::Classic).CastleHPRate;
  // 1 and 7 both strengthen the castle: 8% at its last level and 4% at level 2.
  Runes()._runeLevels = {{1, 3}, {2, 1}, {7, 2}};
  // Runes 1 and 7 share a line, 8% + 4% = 12%, though rune 2 lies between them, and the line
  // stands where the first of them came.
  EXPECT_THAT(RuneListManager::TotalBoostLines(Runes()), ElementsAre("Castle health +12%", "Coins earned +2%"));
  // A new config is made for the second reading, because the rate has to be worked out after the
  // levels were planted.
  EXPECT_FLOAT_EQ(BattleModeConfig(ModeBattle::Classic).CastleHPRate - before, 0.12F);
}

}  // namespace
}  // namespace vesk
