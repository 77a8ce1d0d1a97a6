/*
 * Checks what the shop shows of a pack, when a story pack is on offer and how a boost is found by
 * its pack. Each test writes its own fixture into the shared tables or models first and then
 * starts a scene or asks the table directly, so the results do not hang on the packs the game
 * sells.
 */
#include "engine/ui/Label.h"
#include "framework/Architecture/MasterData.h"
#include "framework/UserProperty/ModelUserProperty.h"
#include "game/Scripts/MasterDatas/Modes/EventBoostIAPInfo.h"
#include "game/Scripts/Models/Progress/ModelStoryPackProgress.h"
#include "game/Scripts/Packs/PackCatalogue.h"
#include "game/Scripts/PlayMode/PlayModeManager.h"
#include "game/Scripts/Views/RankUp/StoryPackPresenter.h"
#include "tests/support/AdsTest.h"

namespace vesk {
namespace {

class PacksTest : public AdsTest {
 protected:
  // Reads the JSON into the loaded table itself, so whatever asks GetData for it sees the fixture.
  // Where a scene shows the table, this comes before Start.
  static void Fill(Asset& table, std::string_view json) { ReadContent(ParseJson(json, "fixture"), table); }
  const std::string& TextAt(std::string_view path) { return At<Label>(path).Text(); }
};

TEST_F(PacksTest, ViewsShowWhatAPackHoldsAndLeaveTheRestAlone) {
  // Holds the awkward rows on purpose: Cash twice, Gem with an amount of 0, and a card of kind 1
  // with an amount of 0.
  Fill(GetData<PackCatalogue>(), R"({"packs": [
      {"type": "IAPItemGemPack", "id": "gems", "itemKind": "GEM_PACK_1", "Amount": 80},
      {"type": "IAPItemBundle", "id": "bundle", "itemKind": "CHAPTER_PACK", "BonusCashHour": 24,
       "CurrencyDoubleAmounts": [{"Key": "Cash", "Value": 500}, {"Key": "Cash", "Value": 9}, {"Key": "Gem", "Value": 0}],
       "CardAmounts": [{"Key": 1, "Value": 0}]}]})");
  Start(R"(
    <node>
      <BundlePackViewPresenter ItemKind="CHAPTER_PACK" iconTextBonusCash="boost" iconTextBonusProduct="energy">
        <iconTextsCurrency><row Key="Cash" Value="cash"/><row Key="Gem" Value="gem"/></iconTextsCurrency>
        <iconTextsInventory><row Key="AdSkipTicket" Value="ticket"/></iconTextsInventory>
        <iconTextsCard><row Key="1" Value="rare"/><row Key="2" Value="epic"/></iconTextsCard>
      </BundlePackViewPresenter>
      <node name="cash" template="packs/goods"/><node name="gem" template="packs/goods"/>
      <node name="ticket" template="packs/goods"/><node name="boost" template="packs/goods"/>
      <node name="rare" template="packs/goods"/><node name="epic" template="packs/goods"/>
      <node name="energy" template="packs/goods"/>
    </node>
    <node name="right"><Label/><GemPackAmountPresenter itemKind="GEM_PACK_1" amountTxt="."/></node>
    <node name="wrong"><Label text="?"/><AdSkipAmountPresenter itemKind="GEM_PACK_1" amountTxt="."/></node>)");
  // Of two rows with the same key the first one counts: 500, neither 9 nor 509.
  EXPECT_EQ(TextAt("cash/amount"), "500");
  EXPECT_EQ(TextAt("boost/amount"), "x5(24h)");
  EXPECT_EQ(TextAt("energy/amount"), "");
  // A card row with amount 0 is still shown, unlike the currency row with 0 below.
  EXPECT_TRUE(IsShown("rare"));
  // Gem is in the pack with amount 0, while the ticket and card kind 2 are not in it at all. Each
  // way the row is hidden.
  for (const char* row : {"gem", "ticket", "epic"}) EXPECT_FALSE(IsShown(row)) << row;
  EXPECT_EQ(TextAt("right"), "80");
  // The presenter for ad skips names a gem pack here, so it must leave the label's text as it was.
  EXPECT_EQ(TextAt("wrong"), "?");
}

TEST_F(PacksTest, AStoryPackIsOfferedByModeUntilItIsDelivered) {
  GetModel<ModelUserProperty>().Data.TotalLevel().StartCount = 9;
  PlayModeManager::GetLevelOfStageData(ModeWQ::Classic).Timeline = 2;
  Start(R"(<node><PlayModeManager/><StoryPackPresenter purchaseViews="view"/><node name="view"/></node>)");
  EXPECT_TRUE(IsShown("view"));
  // The pack is recorded by its story, the same 2 as the Timeline above, and the view goes without
  // waiting for a frame.
  GetModel<ModelStoryPackProgress>().Data.AddDelivered(2);
  EXPECT_FALSE(IsShown("view"));

  PlayModeManager::Instance()->SetPlayMode(ModeWQ::Race);
  // The classic pack of story 2 is delivered by now, yet the race has an offer of its own.
  EXPECT_TRUE(StoryPackPresenter::IsActive());
  PlayModeManager::Instance()->SetPlayMode(ModeWQ::Event);
  EXPECT_FALSE(StoryPackPresenter::IsActive());
}

TEST_F(PacksTest, ABoostIsFoundByItsExactPackId) {
  auto& boosts = GetData<EventBoostIAPInfo>();
  Fill(boosts, R"({"Items": [{"ID": 4, "PotionAmount": 1, "IAPItem": {"id": "boost", "itemKind": "EVENT_BOOST_1"}}]})");
  // Compares addresses: the result points into the table and is no copy. An id that differs only
  // in case gives nullptr.
  EXPECT_EQ(boosts.GetItemByIAPID("boost"), &boosts.Items[0]);
  EXPECT_EQ(boosts.GetItemByIAPID("Boost"), nullptr);
}

}  // namespace
}  // namespace vesk
