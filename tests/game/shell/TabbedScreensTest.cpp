/*
 * Checks which sub-tab the card and upgrade screens open on and which sub-tabs are locked, by
 * story, by play mode and by what the player can do next. The tests change the models and then use
 * Reopen, since the screens are expected to take up the new state when they are opened.
 */
#include "framework/Architecture/MasterData.h"
#include "game/Scripts/MasterDatas/Stages/StoryListInfo.h"
#include "tests/game/shell/ShellTest.h"

namespace vesk {
namespace {

using testing::ElementsAre;

class TabbedScreensTest : public ShellTest {
 protected:
  // Goes by way of the battle screen so that the wanted one is really left and opened again. It
  // chooses tabs by code, so it also reaches a tab that the footer has locked.
  void Reopen(int tab) {
    Footer().OnValueChanged(FooterTab::kBattle);
    Footer().OnValueChanged(tab);
    Frames(2);
  }

  std::vector<int> CardLocks() { return LocksOf(At<TabGroup>("card/subtabs")); }
};

TEST_F(TabbedScreensTest, TheCardScreensSubTabsOpenWithTheStoryAndItReopensOnItsDefault) {
  Stage().Timeline = 1;
  Start();
  Reopen(FooterTab::kCard);
  // Timeline 1 is Story 2, one short of the Story 3 that the skills ask for; only the cards, index
  // 0, are open.
  EXPECT_THAT(CardLocks(), ElementsAre(1, 2, 3));
  EXPECT_EQ(TextAt("subtab-skills/caption"), "Story 3\nRank 1");

  Stage().Timeline = 2;
  Reopen(FooterTab::kCard);
  EXPECT_THAT(CardLocks(), ElementsAre(2, 3));
  EXPECT_EQ(TextAt("subtab-runes/caption"), "Story 7\nRank 1");
  // Timeline 6 is Story 7, which opens the runes.
  Stage().Timeline = 6;
  Reopen(FooterTab::kCard);
  EXPECT_THAT(CardLocks(), ElementsAre(3));

  Click("subtab-skills");
  EXPECT_EQ(TextAt("title"), "Skills");
  EXPECT_TRUE(IsShown("skills-page") && !IsShown("cards-page"));
  Reopen(FooterTab::kCard);
  EXPECT_EQ(TextAt("title"), "Cards");
  EXPECT_TRUE(IsShown("cards-page") && !IsShown("skills-page"));
}

TEST_F(TabbedScreensTest, TheTimedModesNarrowTheCardScreenAndAChangeOfSubTabIsAnnouncedOnce) {
  Stage().Timeline = 20;
  Start();
  // With Story 21 reached and the pages filled, the locks that remain come from the mode.
  FillCardPages();
  Listen("ScreenCardMoveTo_Runes");
  SwitchTo(ModeWQ::Event);
  Reopen(FooterTab::kCard);
  EXPECT_THAT(CardLocks(), ElementsAre(0, 2, 3));
  EXPECT_TRUE(IsShown("skills-page"));
  // A sub-tab that the mode rules out names no condition, since no progress would open it.
  EXPECT_FALSE(IsShown("subtab-runes/caption"));

  SwitchTo(ModeWQ::Race);
  Reopen(FooterTab::kCard);
  EXPECT_THAT(CardLocks(), ElementsAre(0));
  Click("subtab-runes");
  EXPECT_THAT(heard, ElementsAre("ScreenCardMoveTo_Runes"));
}

TEST_F(TabbedScreensTest, TheUpgradeScreenOpensOnEvolutionOnlyWhenThatIsTheNextStep) {
  struct Case {
    int story;
    int rank;
    bool isStoryWon;
    bool canPay;
    int battles;
    bool opensOnEvolution;
  };
  // The fourth case differs from the second only in its rank: a won story opens evolution at rank
  // 0 without the cash, but not at rank 1. The last two differ only in battles: three open it, two
  // do not.
  constexpr Case kCases[] = {
      {0, 0, false, true, 9, false}, {0, 0, true, false, 9, true},  {0, 1, false, true, 3, true},
      {0, 1, true, false, 9, false}, {1, 0, false, true, 2, false}, {1, 0, false, true, 3, true},
  };
  constexpr double kCost = 500;
  UpgradeParameterInfo prices;
  prices.EvolutionCost = kCost;
  DeckInfo deck;
  deck.UpgradeParameterInfo = prices;
  DeckListInfo ranks;
  // Three ranks at the same price, so the cost is 500 whichever rank a case uses.
  ranks.DeckInfos = {deck, deck, deck};
  GetData<StoryListInfo>().StoryInfos = {{.BattleRoad = {}, .DeckList = ranks}};
  Start();
  for (const Case& c : kCases) {
    SCOPED_TRACE(&c - kCases);
    Stage().Timeline = c.story;
    Stage().IsTimelineCompleted = c.isStoryWon;
    Deck().SoldierGrade = c.rank;
    SetBattleCount(c.battles);
    // Empties the cash left by the case before, so that the balance is exactly 500 or, one short,
    // 499.
    Wallet().TryUse(CurrencyKindDouble::Cash, PlayModeManager::GetCash());
    Wallet().Add(CurrencyKindDouble::Cash, c.canPay ? kCost : kCost - 1);

    Reopen(FooterTab::kUpgrade);
    EXPECT_EQ(IsShown("evolution"), c.opensOnEvolution);
    // Exactly one of the two pages may be shown.
    EXPECT_NE(IsShown("upgrades"), c.opensOnEvolution);
  }
}

}  // namespace

}  // namespace vesk
