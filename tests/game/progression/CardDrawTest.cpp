/*
 * Plays the card gacha through a running game and checks draws, prices, the owned list, the reveal
 * and the tab badges. Helpers on the fixture write straight into the models and the wallet, so a
 * case can begin from an exact collection or gem count, while taps on the screen or direct calls
 * to CardGachaManager make the draws. Results are read back from the same models and from the
 * nodes on the screen. Launch comes first in each test, since the models, tables and screens are
 * used after it.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <set>

#include "engine/motion/Animator.h"
#include "engine/render/DrawList.h"
#include "engine/render/View.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "framework/Architecture/MasterData.h"
#include "framework/CloudSave/Preferences.h"
#include "game/Scripts/MasterDatas/Cards/CardListInfo.h"
#include "game/Scripts/MasterDatas/Packs/PackDefinition.h"
#include "game/Scripts/Models/Collection/ModelLevelOfGacha.h"
#include "game/Scripts/Models/Collection/ModelOwnedCards.h"
#include "game/Scripts/Packs/PackDelivery.h"
#include "game/Scripts/PopUps/Cards/CardGachaEffect.h"
#include "game/Scripts/PopUps/Cards/PopUpCardGachaResult.h"
#include "game/Scripts/Progression/Cards/CardGachaManager.h"
#include "game/Scripts/Screens/Card/OwnedCardListManager.h"
#include "game/Scripts/Views/Badges/FirstGachaBadgePresenter.h"
#include "tests/game/progression/ProgressionTest.h"
#include "tools/playtest/PlayPath.h"

namespace vesk {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

// Stands for two things: as a request it leaves the rarity to the draw, and as a result of
// RarityOfDraw it says that no card came.
constexpr int kNone = -1;

class CardDrawTest : public ProgressionTest {
 protected:
  static OrderedMap<int, OwnedCardData>& Owned() { return GetModel<ModelOwnedCards>().Data.OwnedCards; }
  static LevelOfGachaData& DrawLevel() { return GetModel<ModelLevelOfGacha>().Data; }
  static double Gems() { return Wallet().GetCount(CurrencyKindDouble::Gem); }
  static void SetGems(double gems) { Wallet().SetCount(CurrencyKindDouble::Gem, gems); }
  static const std::vector<Ref<CardInfo>>& CardsOf(int rarity) { return GetData<CardListInfo>().GetRaritiesOf(rarity); }

  // Overwrites whatever the card had, so a loop can call it again to undo the copies that an
  // earlier draw added. Level 0 with no progress is a card owned once.
  static void Own(int id, int level, int progress = 0) {
    OwnedCardData& card = Owned()[id];
    card.ID = id;
    card.Lv = level;
    card.Progress = progress;
  }
  // Closes a whole rarity to the draw, because a card at the last level can take no more copies.
  static void MaxRarity(int rarity) {
    for (const Ref<CardInfo>& card : CardsOf(rarity)) Own(card->ID, CardInfo::MaxLevel);
  }
  // Makes a real draw: the card goes into the collection and the draw level moves, so cases that
  // share a launch must reset what they depend on.
  static int RarityOfDraw(int requested) {
    const auto drawn = CardGachaManager::DrawCard(requested);
    return drawn ? drawn->Rarity : kNone;
  }

  void OpenCards() {
    you.Tap("tab-card");
    session.Wait(0.5);
  }
  // Reads the records behind the list in their shown order, which lets a test check sorting
  // without looking at tiles.
  std::vector<int> ListedIds() {
    std::vector<int> ids;
    for (const CardData& card : session.Look().Find("collection")->Get<OwnedCardListManager>().Records()) {
      ids.push_back(card.ID);
    }
    return ids;
  }
  std::string TextOf(std::string_view path) { return session.Look().Find(path)->Get<Label>().Text(); }

  /// The reveal's tiles that show a card, or none while any of them is still too small to see.
  std::vector<Node*> RevealedTiles() const {
    const auto& effect = session.Look().Get("GACHA_RESULT/stage").Get<CardGachaEffect>();
    std::vector<Node*> tiles;
    // Tiles are named from 1 and at most ten are asked for, so a reveal of 12 cards yields drawn-1
    // to drawn-10. One missing tile empties the answer, which keeps callers from judging a
    // half-built row.
    for (std::size_t i = 1; i <= std::min<std::size_t>(effect.CardEffects().size(), 10); ++i) {
      Node* tile = session.Look().Find("GACHA_RESULT/drawn-" + std::to_string(i));
      if (!tile) return {};
      tiles.push_back(tile);
    }
    return tiles;
  }
  /// Each tile's copies are drawn above the backs of all of them.
  bool ShowCopiesOverEveryBack(const std::vector<Node*>& tiles) const {
    // The list is in drawing order, so a later position lies on top of an earlier one.
    const std::vector<DrawItem> drawn = ListGraphics(View::Current());
    const auto placeOf = [&](const Node* tile, std::string_view part) {
      const Node& node = session.Look().Get(PlayPathOf(*tile) + "/" + std::string(part));
      // A graphic that is not drawn gets the position past the end. A back that is missing
      // therefore makes the check fail, as no copies can come after it.
      return std::ranges::find(drawn, &node, [](const DrawItem& item) { return &item.graphic->GetNode(); }) -
             drawn.begin();
    };
    // Both start at the extreme that any real position replaces: the highest back is sought from
    // below, the lowest copies from above. Comparing those two covers every pair of tiles at once.
    std::ptrdiff_t lastBack = -1;
    std::ptrdiff_t firstCopies = std::ssize(drawn);
    for (const Node* tile : tiles) {
      lastBack = std::max(lastBack, placeOf(tile, "back"));
      firstCopies = std::min(firstCopies, placeOf(tile, "copies"));
    }
    return lastBack < firstCopies;
  }
};

TEST_F(CardDrawTest, ADrawFallsToTheRarityBelowOnlyWhenEveryCardOfItsOwnIsFull) {
  Launch();
  struct Case {
    int requested;
    std::vector<int> full;
    int expected;
  };
  // With 3 full, a request for 3 gives 2; with 2 and 3 full, a request for 2 gives 1. With 1 and 0
  // full the answer is none, although 2 and 3 are open, so a draw does not climb. Rarity 4 gives
  // none and does not fall to 3 either.
  const Case cases[] = {{3, {}, 3}, {3, {3}, 2}, {2, {2, 3}, 1}, {1, {1, 0}, kNone}, {0, {0}, kNone}, {4, {}, kNone}};
  for (const Case& c : cases) {
    // The draw of the case before has added a card, and its full rarities would still count.
    Owned().clear();
    for (const int rarity : c.full) MaxRarity(rarity);
    EXPECT_EQ(RarityOfDraw(c.requested), c.expected) << c.requested;
  }
}

TEST_F(CardDrawTest, CopiesThatWouldBuyTheLastLevelKeepACardOutOfTheDraw) {
  Launch();
  MaxRarity(3);
  // With the rest of rarity 3 at the last level, this card alone decides whether a request for 3
  // can be met.
  const int last = CardsOf(3).back()->ID;
  const struct {
    int progress;
    // Two levels are still to be bought. 97 waiting copies already cover them, so the card counts
    // as full and the draw falls to 2; 48 do not, so the card is drawn again.
    int expected;
  } cases[] = {{97, 2}, {48, 3}};
  for (const auto& [progress, expected] : cases) {
    Own(last, CardInfo::MaxLevel - 2, progress);
    EXPECT_EQ(RarityOfDraw(3), expected) << progress;
  }
}

TEST_F(CardDrawTest, EachCardMovesTheDrawLevelOnByAtMostOneLevel) {
  Launch();
  const struct {
    int draws;
    // The steps add up. The fifth draw fills level 0 and starts level 1 at no progress; the next
    // ten fill level 1, nine leaving it at 9 and the tenth opening level 2.
    int level, progress;
  } steps[] = {{4, 0, 4}, {1, 1, 0}, {9, 1, 9}, {1, 2, 0}};
  for (const auto& [draws, level, progress] : steps) {
    for (int i = 0; i < draws; ++i) CardGachaManager::DrawCard(kNone);
    EXPECT_EQ(DrawLevel().Lv, level);
    EXPECT_EQ(DrawLevel().Progress, progress);
  }
  // Free draws count as well.
  CardGachaManager::DrawCards({{0, 3}, {1, 0}});
  EXPECT_EQ(DrawLevel().Progress, 3);
}

TEST_F(CardDrawTest, APaidDrawThatCouldGiveNoCardTakesNoGems) {
  Launch();
  // Rarities 0 to 3 are all filled, so a draw has nowhere left to fall and the purchase has to be
  // refused before the gems go.
  for (int rarity = 0; rarity < 4; ++rarity) MaxRarity(rarity);
  SetGems(2000);
  OpenCards();
  for (const char* button : {"draw-1", "draw-10"}) {
    you.Tap(button);
    // Gives a result that should not come the time to appear before its absence is checked.
    session.Wait(0.2);
    EXPECT_EQ(Gems(), 2000) << button;
    EXPECT_FALSE(Shows("GACHA_RESULT")) << button;
    you.Expect("lock-notice", "last level");
  }

  // One open card of the lowest rarity is enough to allow a paid draw again, since higher rarities
  // fall down to it.
  Own(CardsOf(0).front()->ID, 0);
  you.Tap("draw-10");
  EXPECT_EQ(Gems(), 2000 - GameConstant::Get().NeedGemToBuyCard10);
  // All ten copies land on the one open card. They stay as progress and the draw spends none of
  // them on levels.
  EXPECT_EQ(Owned().At(CardsOf(0).front()->ID).Progress, 10);
}

TEST_F(CardDrawTest, APaidDrawThatTheGemsCannotPayOffersTheShopAndDrawsNothing) {
  Launch();
  const GameConstant& tuning = GameConstant::Get();
  const struct {
    const char* button;
    // One gem short of each price, the nearest count that must still be refused.
    int gems;
  } cases[] = {{"draw-1", tuning.NeedGemToBuyCard - 1}, {"draw-10", tuning.NeedGemToBuyCard10 - 1}};
  for (const auto& [button, gems] : cases) {
    SetGems(gems);
    OpenCards();
    you.Tap(button);
    EXPECT_TRUE(Shows("ITEM_LACK/to-shop")) << button;
    // Being short of gems has its own pop-up with a way to the shop; the notice belongs to the
    // case where no card could come.
    EXPECT_FALSE(Shows("lock-notice")) << button;
    EXPECT_EQ(Gems(), gems) << button;
    EXPECT_TRUE(Owned().empty()) << button;
    you.Tap("ITEM_LACK/to-shop");
    session.Wait(0.5);
    EXPECT_FALSE(Shows("ITEM_LACK")) << button;
    EXPECT_TRUE(Shows("shop-screen")) << button;
  }
}

TEST_F(CardDrawTest, TheFirstPaidDrawIsAnnouncedAndSoIsTheCloseOfItsResult) {
  Launch();
  Listen("DrawFirstCardGacha");
  Listen("EndFirstCardGacha");
  // Exactly two single draws, so the last check for 0 gems proves that both were paid for.
  SetGems(GameConstant::Get().NeedGemToBuyCard * 2);
  OpenCards();
  const auto drawAndClose = [this] {
    you.Tap("draw-1");
    you.Until("GACHA_RESULT/close");
    you.Tap("GACHA_RESULT/close");
  };
  // The first draw is written out instead of using drawAndClose, because the counts must be read
  // between the draw and the close of its result.
  you.Tap("draw-1");
  EXPECT_EQ(heard["DrawFirstCardGacha"], 1);
  EXPECT_EQ(heard["EndFirstCardGacha"], 0);
  you.Until("GACHA_RESULT/close");
  you.Tap("GACHA_RESULT/close");
  EXPECT_EQ(heard["EndFirstCardGacha"], 1);
  // A second full round has to leave both counts at 1.
  drawAndClose();
  EXPECT_EQ(heard["DrawFirstCardGacha"], 1);
  EXPECT_EQ(heard["EndFirstCardGacha"], 1);
  EXPECT_EQ(Gems(), 0);
}

TEST_F(CardDrawTest, ScriptedFirstDrawsKeepTheirRaritiesAndAnEntryTheTablesLackIsSkipped) {
  Launch();
  // Three scripted cards: 101 has rarity 1 and 3 has rarity 0. The first unrequested draw takes
  // over the list and two draws use up two entries, which leaves 205 waiting.
  GameConstant::Get().CardGachaInit = {101, 3, 205};
  // A braced list is evaluated from left to right, so the two draws happen in the order of the
  // expected rarities.
  EXPECT_THAT((std::vector{RarityOfDraw(kNone), RarityOfDraw(kNone)}), ElementsAre(1, 0));
  EXPECT_EQ(GetModel<ModelOwnedCards>().InitGachaList.size(), 1);

  // The tables have no card 950. The draw drops that entry and goes on to 4 in the same call, so
  // one draw empties the list.
  GetModel<ModelOwnedCards>().InitGachaList = {950, 4};
  const auto drawn = CardGachaManager::DrawCard(kNone);
  ASSERT_TRUE(drawn);
  EXPECT_EQ(drawn->ID, 4);
  EXPECT_TRUE(GetModel<ModelOwnedCards>().InitGachaList.empty());
}

TEST_F(CardDrawTest, TheListShowsTheBestRarityFirstAndLeavesACopyInItsPlace) {
  Launch();
  Own(0, 0);
  Own(200, 0);
  // Owned but absent from the tables, this card is left out of the list instead of breaking it.
  Own(999, 3);
  OpenCards();
  EXPECT_THAT(ListedIds(), ElementsAre(200, 0));

  // Three new cards and a second copy of 200. The copy must raise the progress of 200 to 1 of 2
  // and add no row.
  const int drawnIds[] = {100, 5, 200, 300};
  for (const int id : drawnIds) {
    const auto found = GetData<CardListInfo>().GetCardAndRarity(id);
    CardGachaManager::CreateDrawCardData(found->card, found->rarity);
  }
  // The list follows while the screen stays open. Rarity goes down from 300 to the cards below
  // 100, and inside one rarity 0 stands before 5.
  EXPECT_THAT(ListedIds(), ElementsAre(300, 200, 100, 0, 5));
  you.Expect("card-200", "1/2");
  you.Expect("card-5/new");
}

TEST_F(CardDrawTest, ARevealShowsEachCardOnceWithTheCopiesThisDrawBrought) {
  Launch();
  // An owned card with one copy already waiting, so its count-up has to begin above zero.
  Own(3, 0, 1);
  const auto card = [](int id) {
    const auto found = GetData<CardListInfo>().GetCardAndRarity(id);
    return CardGachaManager::CreateDrawCardData(found->card, found->rarity);
  };
  // Each draw returns the card as it stood at that moment. The twelve draws below raise card 7
  // further, yet the first five entries still end at a progress of 2 for it.
  std::vector<CardData> drawn{card(7), card(3), card(7), card(3), card(7)};
  for (int id = 0; id < 12; ++id) drawn.push_back(card(id));
  auto& result = *PopUpManager::Instance()->Get<PopUpCardGachaResult>(PopUpKey::GACHA_RESULT);
  PopUpManager::Instance()->Open(PopUpKey::GACHA_RESULT);
  session.Wait(0.1);
  result.ShowResult(std::vector(drawn.begin(), drawn.begin() + 5));
  auto& effect = session.Look().Find("GACHA_RESULT/stage")->Get<CardGachaEffect>();
  // Five draws of two cards make two tiles, in the order the cards first came. The assert guards
  // the indexing below.
  ASSERT_EQ(effect.CardEffects().size(), 2);
  EXPECT_TRUE(effect.CardEffects()[0].BaseData.IsNew);
  // Card 7 went 0, 1, 2. Its tile keeps the newness of the first draw and the progress of the
  // last.
  EXPECT_EQ(effect.CardEffects()[0].CardData.Progress, 2);
  // Card 3 went from 1 to 2 and then to 3, and the base is what the first of its draws returned.
  EXPECT_EQ(effect.CardEffects()[1].BaseData.Progress, 2);
  you.Until("GACHA_RESULT/close");
  // The count-up may take its last frame just after the close shows.
  session.Wait(0.1);
  // New at no copies, the first card counts up by the two that followed; the owned one by both of its own.
  EXPECT_EQ(TextOf("drawn-1/gain"), "+2");
  EXPECT_EQ(TextOf("drawn-2/gain"), "+2");
  EXPECT_EQ(TextOf("drawn-2/copies"), "3/2");

  PopUpManager::Instance()->Open(PopUpKey::GACHA_RESULT);
  result.ShowResult(drawn);
  you.Until("GACHA_RESULT/close");
  // The 17 draws hold ids 0 to 11, and the repeats of 7 and 3 fold into their tiles.
  EXPECT_EQ(effect.CardEffects().size(), 12);
  EXPECT_TRUE(Shows("drawn-10"));
}

TEST_F(CardDrawTest, ARevealTurnsEveryCardTogetherAndOffersItsCloseTwoSecondsAfterTheyLand) {
  Launch();
  SetGems(GameConstant::Get().NeedGemToBuyCard10);
  OpenCards();
  you.Tap("draw-10");
  std::optional<int> landed;
  std::optional<int> turned;
  int frame = 0;
  // The step sits in the loop header so that the continue below still counts the frame and
  // advances the game. The loop ends on the frame that first shows the close.
  for (; !Shows("GACHA_RESULT/close"); ++frame, session.Frames(1)) {
    // Ten seconds at 60 frames a second, which turns a reveal that hangs into a failure.
    ASSERT_LT(frame, 600) << "the reveal never ends";
    const std::vector<Node*> tiles = RevealedTiles();
    if (tiles.empty()) continue;
    // Landed means that every tile rests at its own anchor in full size; one still flying or
    // growing delays the moment.
    const bool isHome = std::ranges::all_of(tiles, [](const Node* tile) {
      return tile->AnchoredPosition() == Vec2{0, 0} && tile->Scale() == Vec2{1, 1};
    });
    if (!landed && isHome) {
      landed = frame;
      // Face down, the copies read through the back.
      EXPECT_TRUE(ShowCopiesOverEveryBack(tiles));
      for (const Node* tile : tiles) you.Expect(PlayPathOf(*tile) + "/copies", "/");
    }
    const auto turning =
        std::ranges::count_if(tiles, [](const Node* tile) { return tile->Get<Animator>().StateName() == "Turn"; });
    // Taken on the first frame with any card turning, so a card that lags by even one frame fails
    // the count.
    if (!turned && turning > 0) {
      turned = frame;
      EXPECT_EQ(turning, std::ssize(tiles)) << "every card turns at once";
    }
  }
  ASSERT_TRUE(landed && turned);
  // 36 frames from landing to turning and 126 from landing to the close, each with two frames of
  // slack.
  EXPECT_NEAR(*turned - *landed, 0.6 * 60, 2);
  EXPECT_NEAR(frame - *landed, 2.1 * 60, 2);
}

TEST_F(CardDrawTest, AResultThatComesWhileAnotherShowsIsRevealedToItsCloseAsWell) {
  Launch();
  SetGems(GameConstant::Get().NeedGemToBuyCard);
  OpenCards();
  you.Tap("draw-1");
  you.Until("GACHA_RESULT/close");
  // Drawn while the first result is still open with its close on offer. The new reveal must hide
  // that close at once and bring it back when it ends.
  CardGachaManager::DrawCards({{0, 1}});
  EXPECT_FALSE(Shows("GACHA_RESULT/close"));
  you.Until("GACHA_RESULT/close", 5);
  EXPECT_EQ(Owned().size(), 2);
}

// Straight after a launch, before the card screen or its result has ever been shown, as a purchase that an earlier run
// left ungranted comes.
TEST_F(CardDrawTest, ABundlesCardsShowTogetherInTheResultThatOpensAsTheBundleIsGranted) {
  Launch();
  const auto isResultOpen = [] { return std::ranges::count(PopUpManager::Instance()->OpenList(), "GACHA_RESULT") > 0; };
  IAPItemBundle gems;
  gems.CurrencyDoubleAmounts = {{CurrencyKindDouble::Gem, 100}};
  // A bundle without cards has nothing to reveal, so the result must stay shut.
  PackDelivery::OnPackDelivered().Raise(gems);
  EXPECT_FALSE(isResultOpen());

  IAPItemBundle cards;
  cards.CardAmounts = {{1, 2}, {2, 1}};
  PackDelivery::OnPackDelivered().Raise(cards);
  // Checked with no wait after the event, so the pop-up has to open while the bundle is being
  // granted.
  ASSERT_TRUE(isResultOpen());
  std::set<int> rarities;
  const auto& result = *PopUpManager::Instance()->Get<PopUpCardGachaResult>(PopUpKey::GACHA_RESULT);
  for (const auto& shown : result.GetNode().FindBelow<CardGachaEffect>(Node::Search::All)->CardEffects()) {
    rarities.insert(shown.CardData.Rarity);
  }
  EXPECT_THAT(rarities, ElementsAre(1, 2));
  int copies = 0;
  // A new card starts at no progress but is itself one copy, hence the 1. Two cards of rarity 1
  // and one of rarity 2 give 3, whether or not the pair was the same card.
  for (const auto& [id, card] : Owned()) copies += 1 + card.Progress;
  EXPECT_EQ(copies, 3);
}

TEST_F(CardDrawTest, TheFirstDrawBadgeWaitsForAHundredGemsAndGoesForGoodWithTheCardScreen) {
  Launch();
  SetGems(99);
  session.Relaunch();
  you.Until("battle-button");
  EXPECT_FALSE(Shows("tab-card/gem"));
  // The badge reacts to the wallet while the game runs; 100 is the first count that shows it.
  SetGems(100);
  EXPECT_TRUE(Shows("tab-card/gem"));
  // A visit to another tab must not use the badge up.
  you.Tap("tab-upgrade");
  EXPECT_TRUE(Shows("tab-card/gem"));
  OpenCards();
  EXPECT_FALSE(Shows("tab-card/gem"));
  // The visit is stored in the preferences, which is why 500 gems after a relaunch bring nothing
  // back.
  EXPECT_EQ(Preferences::GetInt(FirstGachaBadgePresenter::kSaveKey, 0), 1);

  session.Relaunch();
  you.Until("battle-button");
  SetGems(500);
  EXPECT_FALSE(Shows("tab-card/gem"));
}

TEST_F(CardDrawTest, TheCardTabBadgeFollowsTheGemsAndATapPutsItAwayUntilTheyChange) {
  Launch();
  SetGems(120);
  session.Relaunch();
  you.Until("battle-button");
  EXPECT_TRUE(Shows("tab-card/badge"));
  OpenCards();
  EXPECT_FALSE(Shows("tab-card/badge"));
  const struct {
    double gems;
    bool isShown;
  } steps[] = {{90, false}, {100, true}};
  for (const auto& [gems, isShown] : steps) {
    SetGems(gems);
    EXPECT_EQ(Shows("tab-card/badge"), isShown) << gems;
  }
}

TEST_F(CardDrawTest, TheCardTabBadgeCallsForASkillDrawEvenBeforeTheSkillsSubTabOpens) {
  Launch();
  // Without gems a card draw cannot light the badge, so what shows comes from the potions.
  SetGems(0);
  // Timeline counts from 0 and stories from 1, hence the 1 added.
  ASSERT_LT(Stage().Timeline + 1, GameConstant::Get().NeedStoryToUnlockSkillTab) << "the sub-tab is still locked";
  const double price = GameConstant::Get().NeedPotionToBuySkill;
  const struct {
    double potions;
    bool isShown;
  } steps[] = {{price - 1, false}, {price, true}};
  for (const auto& [potions, isShown] : steps) {
    Wallet().SetCount(CurrencyKindDouble::Potion, potions);
    EXPECT_EQ(Shows("tab-card/badge"), isShown) << potions;
  }
}

TEST_F(CardDrawTest, TheCardTabBadgeCallsForARunePotionOnlyOnceTheRunesSubTabIsOpen) {
  Launch();
  SetGems(0);
  Wallet().SetCount(CurrencyKindDouble::Potion, 0);
  const int runesStory = GameConstant::Get().NeedStoryToUnlockRuneTab;
  const struct {
    int timeline;
    // Timeline counts from 0: runesStory - 2 is the last story with the sub-tab shut, and
    // runesStory - 1 is the one that opens it.
    bool isShown;
  } steps[] = {{runesStory - 2, false}, {runesStory - 1, true}};
  for (const auto& [timeline, isShown] : steps) {
    Stage().Timeline = timeline;
    // Going to 0 and back to 3 makes the wallet change in both steps; otherwise the second would
    // set 3 over 3.
    Wallet().SetCount(CurrencyKindDouble::RunePotion, 0);
    Wallet().SetCount(CurrencyKindDouble::RunePotion, 3);
    EXPECT_EQ(Shows("tab-card/badge"), isShown) << timeline;
  }
}

}  // namespace
}  // namespace vesk
