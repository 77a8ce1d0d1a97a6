/*
 * Plays the shop in a whole game session: packs delivered and kept across a kill, purchases
 * through a simulated store, the popup for missing gems and the offer of the speed-up. The fixture
 * plants a save, launches, and leaves the player at the battle button; tests then either tap as a
 * player would or raise the delivery event and call the models directly. A planted save takes
 * effect through the launch that follows it, so a test that changes the stored state starts the
 * game again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>

#include "engine/scene/NodePath.h"
#include "engine/scene/World.h"
#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/Architecture/MasterData.h"
#include "framework/Architecture/Models/Models.h"
#include "framework/Architecture/Models/Wallet/ModelInventory.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "game/Scripts/Models/Collection/ModelOwnedCards.h"
#include "game/Scripts/Models/Player/BonusStates.h"
#include "game/Scripts/Models/Player/ModelSpeedUpState.h"
#include "game/Scripts/Models/Progress/ModelEventProgress.h"
#include "game/Scripts/Models/Progress/ModelMode.h"
#include "game/Scripts/Models/Progress/ModelStoryPackProgress.h"
#include "game/Scripts/Packs/PackCatalogue.h"
#include "game/Scripts/Packs/PackDelivery.h"
#include "game/Scripts/Packs/Store/StorePurchases.h"
#include "game/Scripts/Packs/StoryupTimeView.h"
#include "tests/support/OffersShown.h"
#include "tools/playtest/CommandTable.h"
#include "tools/playtest/PlaySession.h"
#include "tools/playtest/Player.h"

namespace vesk {
namespace {

using platform::Store;

// Keeps one session and one player for a test. The player is built on the session, so the session
// has to be declared first.
class ShopTest : public testing::Test {
 protected:
  ShopTest() {
    for (const char* flag :
         {"GDPR_OK", "CheckOpening", "IsTutorialBattle", "IsTutorialEnded", "IsTutorialUpgradeEnded"}) {
      session.Plant(Store::Preferences, flag, "1");
    }
    session.Plant(Store::SaveFile, "USER_PROPERTY", R"({"LevelDatas": {"-9999": {"StartCount": 6}}})");
    session.Plant(Store::SaveFile, "LevelOfStagek", R"({"Timeline": 2, "Battle": 1})");
    // The key 100 holds the gems, so the sums in the tests begin at 50.
    session.Plant(Store::SaveFile, "WALLET_DOUBLE_STATE", R"({"100": 50})");
    PlantOffersShown(session);
    StartAgain();
  }

  // A fault anywhere in the session fails the test, even when its own expectations hold.
  void TearDown() override { EXPECT_EQ(session.Faults(), 0); }

  // Returns once the battle button can be reached, so that a caller may tap straight away.
  void StartAgain() {
    session.KillAndLaunch();
    player.Until("battle-button");
  }

  // Runs one command to a line and stops at the first that fails, with the answers so far as the
  // failure's message.
  void Play(const std::string& script) {
    std::istringstream lines(script);
    std::ostringstream answers;
    EXPECT_TRUE(CommandTable(session).RunScript(lines, answers, CommandTable::OnFailure::Stop)) << answers.str();
  }

  static double Gems() { return GetModel<ModelWalletDouble>().GetCount(CurrencyKindDouble::Gem); }
  static int Tickets() { return GetModel<ModelInventory>().GetCount(InventoryItemKind::AdSkipTicket); }
  /// Each owned card is one copy, and each further copy one step of its progress.
  static int CardCopies() {
    int copies = 0;
    for (const auto& [id, card] : GetModel<ModelOwnedCards>().Data.OwnedCards) copies += 1 + card.Progress;
    return copies;
  }
  static bool IsOpen(std::string_view key) { return std::ranges::count(PopUpManager::Instance()->OpenList(), key) > 0; }

  PlaySession session;
  Player player{session};
};

// A kill discards all that the frame after the delivery did not commit, so what survives it is what the grant saved.
TEST_F(ShopTest, EachGrantSavesItsGoodsInTheFrameThatDeliversThePack) {
  IAPItemAdSkipTicket tickets;
  tickets.TicketNum = 7;
  IAPItemSkillEnergyPack potions;
  potions.Amount = 30;
  IAPItemBundle cards;
  // Two copies of card 0 and one of card 1: CardCopies() counts 1 + 1 and 1 + 0, which makes 3.
  cards.CardAmounts = {{0, 2}, {1, 1}};
  // The catalogue is loaded anew with each launch, so a pack of it is looked up when it is delivered.
  const auto fromCatalogue = [](IAPItemConsumableKind kind) {
    // The return type is spelled out because a lambda without it would return the definition by
    // value, not the catalogue's own object.
    return [kind]() -> const PackDefinition& { return *GetData<PackCatalogue>().GetPack(kind); };
  };
  struct Case {
    std::function<const PackDefinition&()> pack;
    std::function<bool()> granted;
  };
  // The gem totals include the 50 of the planted wallet: 250 is a pack of 200, and 750 one of 700.
  // The packs built above are captured by reference and live as long as the table.
  const Case cases[] = {
      {fromCatalogue(IAPItemConsumableKind::GEM_PACK_2), [] { return Gems() == 50 + 650; }},
      {fromCatalogue(IAPItemConsumableKind::BUNDLE_GEM_ADSKIP_1), [] { return Gems() == 250 && Tickets() == 5; }},
      {fromCatalogue(IAPItemConsumableKind::STORY_UP_PACK1),
       [] {
         return Gems() == 650 && GetModel<ModelBonusCashState>().Data.IsActivated() &&
                GetModel<ModelBonusProductState>().Data.IsActivated();
       }},
      {fromCatalogue(IAPItemConsumableKind::STORY_PACK_3),
       [] { return Gems() == 750 && GetModel<ModelStoryPackProgress>().Data.HasDelivered(2); }},
      {[&]() -> const PackDefinition& { return tickets; }, [] { return Tickets() == 7; }},
      {[&]() -> const PackDefinition& { return potions; },
       [] { return GetModel<ModelWalletDouble>().GetCount(CurrencyKindDouble::Potion) == 30; }},
      {[&]() -> const PackDefinition& { return cards; }, [] { return CardCopies() == 3; }},
  };
  for (const Case& test : cases) {
    const std::string id = test.pack().Id();
    // Raising the delivery directly leaves the store out, so what is tested is the grant and its
    // saving alone.
    PackDelivery::OnPackDelivered().Raise(test.pack());
    EXPECT_TRUE(test.granted()) << id;
    // One frame is all that the grant gets to reach the disk before the kill. The same condition
    // is asked before and after, so a grant that lived in memory alone would pass the first check
    // and fail the second.
    session.Frames();
    StartAgain();
    EXPECT_TRUE(test.granted()) << id << " after a kill";
    // Puts back what the cases have changed, so that the totals of the next one begin at 50 gems
    // again. The story pack's progress is not put back; a second case that asks for the same story
    // would find it delivered already.
    session.Plant(Store::SaveFile, "WALLET_DOUBLE_STATE", R"({"100": 50})");
    session.Plant(Store::SaveFile, "INVENTORY_STATE", "{}");
    session.Plant(Store::SaveFile, "BonusCashState", "{}");
    session.Plant(Store::SaveFile, "BonusProductState", "{}");
    session.Plant(Store::SaveFile, "OwnedCards", "{}");
    StartAgain();
  }
}

// A story's pack may be bought while an event's story, with a timeline of its own, is being played.
TEST_F(ShopTest, AStoryPackDeliveredInTheEventRecordsTheClassicStory) {
  // The event stands at timeline 0 and the classic story at 2, so the index that is recorded tells
  // which of the two was read.
  GetModel<ModelEventProgress>().Data.Progress.Timeline = 0;
  GetModel<ModelMode>().Data.Mode = ModeWQ::Event;
  PackDelivery::OnPackDelivered().Raise(*GetData<PackCatalogue>().GetPack(IAPItemConsumableKind::STORY_PACK_3));
  const StoryPackProgressData& delivered = GetModel<ModelStoryPackProgress>().Data;
  EXPECT_TRUE(delivered.HasDelivered(2));
  EXPECT_FALSE(delivered.HasDelivered(0));
}

TEST_F(ShopTest, AnyDeliveredPackEndsTheStoryUpOffer) {
  // The offer needs an end in the future to begin with; DateTime::MinValue() is what the end time
  // reads once no offer is running.
  StoryupTimeView::SetEndTime(DateTime::Now().AddHours(5));
  PackDelivery::OnPackDelivered().Raise(*GetData<PackCatalogue>().GetPack(IAPItemConsumableKind::GEM_PACK_1));
  EXPECT_EQ(StoryupTimeView::EndTime(), DateTime::MinValue());
}

TEST_F(ShopTest, OnePurchaseAtATimeAndAStoreThatNeverAnswersIsGivenUp) {
  session.SetServiceMode("store", platform::ServiceMode::Hang);
  player.Tap("tab-shop");
  player.Until("gem-pack-1/buy");
  player.Tap("gem-pack-1/buy");
  EXPECT_TRUE(StorePurchases::Instance()->IsPending());
  EXPECT_FALSE(player.IsReady("gem-pack-2/buy"));
  // The button of the second pack is not ready, so this call goes past the screen to ask the
  // purchases themselves for a second one.
  StorePurchases::Instance()->Buy("gem_pack_2");
  // The store answers again before the wait. Had the second purchase been accepted, its
  // confirmation would now appear; its absence shows that the request was dropped and not merely
  // left hanging.
  session.SetServiceMode("store", platform::ServiceMode::Ok);
  session.Wait(1);
  player.ExpectAbsent("store/confirm");

  // With the second waited above, the first purchase has been pending for about 21 s, by which
  // time it must have been given up and the failure shown.
  session.Wait(20);
  EXPECT_FALSE(StorePurchases::Instance()->IsPending());
  player.Expect("purchases/failed");
  // Giving up must also free the way for another purchase, which is followed here to its 650 gems.
  player.Tap("gem-pack-2/buy");
  player.Until("store/confirm", 1);
  player.Expect("store/product", "Pouch of Gems");
  player.Tap("store/confirm");
  session.Wait(2);
  EXPECT_EQ(Gems(), 50 + 650);
}

TEST_F(ShopTest, AGemSpendThatFailsOpensTheLackWhichLeadsToTheShop) {
  // One gem more than the wallet holds: the spend is refused whole and the balance stays at 50.
  EXPECT_FALSE(GetModel<ModelWalletDouble>().TryUse(CurrencyKindDouble::Gem, 51));
  EXPECT_EQ(Gems(), 50);
  player.Until("ITEM_LACK/to-shop", 1);
  player.Tap("ITEM_LACK/to-shop");
  session.Wait(1);
  EXPECT_FALSE(IsOpen("ITEM_LACK"));
  player.Expect("shop-screen/free-gems");

  // No potions were planted, so this spend has nothing to draw on either, yet a lack of potions
  // must not open the popup.
  GetModel<ModelWalletDouble>().TryUse(CurrencyKindDouble::Potion, 1);
  session.Wait(1);
  EXPECT_FALSE(IsOpen("ITEM_LACK"));
}

// No tap reaches it yet, since every spend of gems that a tap can make checks the balance first.
TEST_F(ShopTest, TheLackOfGemsFitsInEveryLayoutThatItIsSeenIn) {
  for (const char* language : {"en", "de", "vi", "zh-Hans", "th", "ru"}) {
    for (const auto& [width, height] : {std::pair(540, 960), std::pair(768, 1024)}) {
      session.Options().language = language;
      session.Options().width = width;
      session.Options().height = height;
      // The language and size are set before the launch, so the popup is laid out in a game
      // started with them. The failed spend takes nothing, and 51 gems are too many in every
      // round.
      StartAgain();
      GetModel<ModelWalletDouble>().TryUse(CurrencyKindDouble::Gem, 51);
      Play("until ITEM_LACK/to-shop 1 \n wait 1 \n fits");
    }
  }
}

TEST_F(ShopTest, TheSpeedUpIsOfferedFromTheFirstProgressUntilItIsOwned) {
  struct Case {
    const char* stage;
    const char* speedUp;
    bool forced;
    bool offered;
  };
  // Without progress the offer is hidden unless it is forced. One battle of progress shows it,
  // even at type 1. Type 2 counts as owned and hides it, even when forced.
  const Case cases[] = {
      {R"({"Timeline": 0, "Battle": 0})", R"({"SpeedUpType": 0})", false, false},
      {R"({"Timeline": 0, "Battle": 0})", R"({"SpeedUpType": 0})", true, true},
      {R"({"Timeline": 0, "Battle": 1})", R"({"SpeedUpType": 1})", false, true},
      {R"({"Timeline": 2, "Battle": 0})", R"({"SpeedUpType": 2})", true, false},
  };
  for (const Case& test : cases) {
    session.Plant(Store::SaveFile, "LevelOfStagek", test.stage);
    session.Plant(Store::SaveFile, "SpeedUpState", test.speedUp);
    StartAgain();
    GameConstant::Get().ForceShowGameSpeedUpShopMenu = test.forced;
    player.Tap("tab-shop");
    session.Wait(1);
    // The node stays in the tree while it is not offered, so the test asks whether it is active
    // and not whether it exists.
    EXPECT_EQ(FindNode(World::Get().Root(), "shop-screen/speed-up")->IsActiveInTree(), test.offered)
        << test.stage << test.speedUp << test.forced;
  }
}

}  // namespace
}  // namespace vesk
