/*
 * Plays the rank tab through taps and reads the outcome from the deck, stage and wallet models.
 * Most cases launch a player, plant a rank, a finished story or a balance, and then open the tab,
 * so that the page is built from the planted state. A rank-up or a story move plays the
 * EvolutionSequence over the screen, and LeaveLadder has to close it before anything that waits
 * behind it can be seen. Changing the play mode also changes which currency the cash helpers read
 * and write.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/View.h"
#include "framework/Architecture/MasterData.h"
#include "game/Scripts/MasterDatas/Modes/EventListInfo.h"
#include "game/Scripts/MasterDatas/Stages/OverrideInfos.h"
#include "game/Scripts/Packs/StoryupTimeView.h"
#include "game/Scripts/Views/RankUp/DeckEvolutionManager.h"
#include "game/Scripts/Views/RankUp/UnlockEvolution.h"
#include "tests/game/progression/ProgressionTest.h"

namespace vesk {
namespace {

class RankTabTest : public ProgressionTest {
 protected:
  // Ranks count from 0. Standing here with a finished timeline, the player is offered the next
  // story instead of a rank.
  static constexpr int kLastRank = StoryListInfo::kRanksPerStory - 1;

  // Depends on the rank, story and mode of the moment, so it has to be read again after a rank-up.
  static double Price() { return DeckEvolutionManager::GetNextDeckInfo().UpgradeParameterInfo->EvolutionCost; }

  void SwitchTo(ModeWQ mode) {
    PlayModeManager::Instance()->SetPlayMode(mode);
    session.Wait(2);
  }

  // The close button may come up late in the sequence, hence the wait before the tap.
  void LeaveLadder() {
    you.Until("EvolutionSequence/close");
    you.Tap("EvolutionSequence/close");
  }
};

TEST_F(RankTabTest, TheTabOpensAfterThreeBattlesAndIsPointedAtOnce) {
  Launch(2);
  Open("subtab-rank");
  you.Expect("subtab-rank", "2/3");
  EXPECT_FALSE(Shows("evolution-page"));
  // With the price in hand, the missing third battle is what still holds the first evolution back.
  SetCash(Price());
  EXPECT_FALSE(UnlockEvolution::CanFirstEvolution());

  // The second launch plants the same three battles, but the cursor has been seen by then and does
  // not come back after a relaunch.
  for (const bool isPointedAt : {true, false}) {
    Launch(3);
    you.Tap("tab-upgrade");
    EXPECT_EQ(Shows("evolution-tab-cursor"), isPointedAt);
    you.Tap("subtab-rank");
    EXPECT_FALSE(Shows("evolution-tab-cursor"));
  }
  SetCash(Price());
  EXPECT_TRUE(UnlockEvolution::CanFirstEvolution());
  Deck().RankUp();
  // The next rank's price is paid in anew, so that the refusal comes from the rank already gained
  // and not from a lack of cash.
  SetCash(Price());
  EXPECT_FALSE(UnlockEvolution::CanFirstEvolution());
}

TEST_F(RankTabTest, ARankUpNeedsItsPriceTakesAllCoinsAndPaysItsPotions) {
  Launch();
  Listen("SkillTutorial");
  Stage().Timeline = GameConstant::Get().NeedStoryToUnlockSkillTab;
  // Any battle but the first would do: the reset to 0 below has to be visible.
  Stage().Battle = 2;
  SetCash(Price() - 1);
  Open("subtab-rank");
  EXPECT_FALSE(you.IsReady("rank-up"));
  EXPECT_FALSE(Shows("subtab-rank/badge"));

  // One coin over the price tells the two rules apart: taking the price alone would leave 1,
  // taking the whole balance leaves 0.
  SetCash(Price() + 1);
  Open("subtab-rank");
  EXPECT_TRUE(Shows("subtab-rank/badge"));
  you.Tap("rank-up");
  EXPECT_EQ(Deck().SoldierGrade, 1);
  // The remote defaults send a new rank back to the story's first battle.
  EXPECT_EQ(Stage().Battle, 0);
  EXPECT_EQ(Cash(), 0);
  EXPECT_EQ(Wallet().GetCount(CurrencyKindDouble::Potion), GameConstant::Get().RewardedPotionOnRankUp);

  // The skill tutorial is held back while the ladder is up and is sent once it closes.
  EXPECT_EQ(heard["SkillTutorial"], 0);
  LeaveLadder();
  EXPECT_EQ(heard["SkillTutorial"], 1);
}

TEST_F(RankTabTest, AFailedPaymentChangesNothing) {
  Launch();
  SetCash(Price());
  Open("subtab-rank");
  // Locked after the tab was opened with the full price, so that the refusal comes from the
  // payment itself.
  Wallet().Lock(CurrencyKindDouble::Cash);
  you.Tap("rank-up");
  EXPECT_EQ(Deck().SoldierGrade, 0);
  EXPECT_FALSE(Shows("EvolutionSequence"));
}

TEST_F(RankTabTest, AnOverrideReplacesTheNextRankOnlyWhereItApplies) {
  Launch();
  OverrideSoldierInfo entry;
  entry.OverrideID = OverrideInfos::PlayersOverrideID();
  // Story and SoldierRank count from 1 here. A fresh deck stands at timeline 0 and rank index 0,
  // so its next rank is index 1, which is rank 2 of story 1, and the entry matches. After one
  // rank-up the next is index 2, and the table's own record is back.
  entry.Story = 1;
  entry.SoldierRank = 2;
  // Borrows the record of another rank, so that comparing addresses shows which of the two was
  // handed out.
  entry.DeckInfo = PlayModeManager::GetStoryInfo().DeckList->GetDeckInfo(kLastRank);
  GetData<OverrideInfos>().SoldierList = {entry};
  EXPECT_EQ(&DeckEvolutionManager::GetNextDeckInfo(), entry.DeckInfo.Get());
  Deck().RankUp();
  EXPECT_EQ(&DeckEvolutionManager::GetNextDeckInfo(), &PlayModeManager::GetStoryInfo().DeckList->GetDeckInfo(2));
}

TEST_F(RankTabTest, EachRewardBeginsAtTheEndOfItsStory) {
  Launch();
  struct Case {
    int story, rank;
    bool potion, runePotion;
  };
  // The cases stand on both sides of each edge. Story 3 pays no potions at rank 4, pays them at
  // rank 5 and goes on at story 4 rank 0, so a low rank in a later story still counts. Rune
  // potions are missing at story 6 rank 4 and begin at rank 5.
  for (const Case& c :
       {Case{2, 5, false, false}, Case{3, 4, false, false}, Case{3, 5, true, false}, Case{4, 0, true, false},
        Case{5, 5, true, false}, Case{6, 4, true, false}, Case{6, 5, true, true}}) {
    Stage().Timeline = c.story - 1;
    Deck().SetRank(c.rank);
    EXPECT_EQ(DeckEvolutionManager::HasRewardedPotion(), c.potion) << c.story << ' ' << c.rank;
    EXPECT_EQ(DeckEvolutionManager::HasRewardedRunePotion(), c.runePotion) << c.story << ' ' << c.rank;
  }
}

TEST_F(RankTabTest, AStoryMoveInARaceSpendsOnlyRaceCoinsAndPaysNothing) {
  Launch();
  // Goes to the classic balance, because the mode has not been switched yet. The 100 set later
  // goes to the race's own currency.
  SetCash(7);
  SwitchTo(ModeWQ::Race);
  Stage().Timeline = 8;
  Stage().IsTimelineCompleted = true;
  Deck().SetRank(kLastRank);
  SetCash(100);
  Open("subtab-rank");
  you.Tap("next-story");
  LeaveLadder();
  EXPECT_EQ(Stage().Timeline, 9);
  EXPECT_EQ(Cash(), 0);
  // Asks for the classic currency by name, since Cash() still answers for the race.
  EXPECT_EQ(Wallet().GetCount(CurrencyKindDouble::Cash), 7);
  EXPECT_EQ(Wallet().GetCount(CurrencyKindDouble::Potion), 0);
}

TEST_F(RankTabTest, TheStoryClearCaptionStandsInFrontOfItsConfetti) {
  Launch();
  Stage().IsTimelineCompleted = true;
  Deck().SetRank(kLastRank);
  Open("subtab-rank");
  you.Tap("next-story");
  session.Wait(2);
  const Node* celebration = session.Look().Find("story-clear");
  ASSERT_NE(celebration, nullptr);
  std::vector<std::string> order;
  // Items come in drawing order, so a later one covers an earlier one.
  for (const DrawItem& item : ListGraphics(View::Current())) {
    const Node& node = item.graphic->GetNode();
    if (!node.IsWithin(*celebration)) continue;
    if (node.Find<ParticleSystem>() && node.Parent()->Name() == "story-clear") order.push_back("confetti");
    if (node.Name() == "story-number" || node.Name() == "praise") order.push_back("caption");
  }
  // Without this check a celebration that has no confetti at all would pass the last one.
  ASSERT_THAT(order, testing::Contains("confetti"));
  const auto firstCaption = std::ranges::find(order, "caption");
  ASSERT_NE(firstCaption, order.end());
  // Searches from the first caption onward: confetti, confetti, caption passes, while confetti,
  // caption, confetti fails.
  EXPECT_EQ(std::find(firstCaption, order.end(), "confetti"), order.end());
  LeaveLadder();
}

TEST_F(RankTabTest, TheTimedOfferComesWithTheThirdStory) {
  Launch();
  // The first pass moves from story 1 to 2 and brings no offer, the second from 2 to 3 and does.
  for (const bool isOffered : {false, true}) {
    Stage().IsTimelineCompleted = true;
    Deck().SetRank(kLastRank);
    Open("subtab-rank");
    you.Tap("next-story");
    EXPECT_EQ(StoryupTimeView::EndTime() > DateTime::Now(), isOffered);
    LeaveLadder();
    // The chapter pack comes up after both moves and is closed before the next pass goes back to
    // the tabs.
    you.Until("ChapterPackPurchase/close", 1);
    you.Tap("ChapterPackPurchase/close");
  }
}

TEST_F(RankTabTest, AnEventsRanksAreEarnedInBattleAndEndWithItsStory) {
  Launch();
  // Taken before the switch, while GetStoryInfo still answers for the launched mode, so the event
  // gets a story with ranks to climb.
  GetData<EventListInfo>().EventInfos.emplace_back().StoryInfo = PlayModeManager::GetStoryInfo();
  SwitchTo(ModeWQ::Event);
  Open("subtab-rank");
  you.Expect("event-hint", "1");
  EXPECT_FALSE(you.IsReady("event-rank-up"));

  // An event rank is earned by the battle reached, not by coins: battle at the last rank with the
  // deck one rank below makes the button ready.
  Stage().Battle = kLastRank;
  Deck().SetRank(kLastRank - 1);
  SetCash(1);
  Open("subtab-rank");
  you.Tap("event-rank-up");
  LeaveLadder();
  session.Wait(2);
  EXPECT_FALSE(Shows("battle-tab-cursor")) << "the ladder closes with nothing more";
  // The single coin is still there, whereas a classic rank-up would have emptied the balance.
  EXPECT_EQ(Cash(), 1);
  EXPECT_TRUE(Shows("event-complete"));
  EXPECT_FALSE(Shows("next-story"));
  EXPECT_FALSE(Shows("evolution-page/story-number"));

  // Back in classic the page shows story 1 again, so the finished event leaves no trace on it.
  SwitchTo(ModeWQ::Classic);
  Open("subtab-rank");
  you.Expect("evolution-page/story-number", "1");
}

}  // namespace
}  // namespace vesk
