/*
 * Presses the buttons that pay out for watching an ad and counts what they grant and which views
 * they report. A press is paid with a ticket if there is one, else by a rewarded ad or an
 * interstitial, and the grant for an ad comes once it has run and been left. The last tests cover
 * the free first uses and the daily limit of the gem ad.
 */
#include "engine/render/Image.h"
#include "engine/ui/Label.h"
#include "framework/Architecture/Models/Common/ModelVersion.h"
#include "framework/Architecture/Models/Wallet/ModelInventory.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "game/Scripts/Ads/ButtonAdEnergy.h"
#include "game/Scripts/Ads/ButtonAdResult.h"
#include "game/Scripts/Events/GameChannels.h"
#include "tests/support/AdsTest.h"

namespace vesk {
namespace {

using platform::ServiceMode;
using testing::ElementsAre;

class RewardedAdsTest : public AdsTest {
 protected:
  // Expects the markup to hold a node named "button" with a RewardedAdBtn. The grants are summed
  // up, while the views are kept in order, so a test can tell a reward paid by ticket from one
  // paid by an ad.
  void StartWith(const std::string& button) {
    Start(R"(<node name="custom" template="ads/custom-ad">
               <GameEventListenerRewardCustom Event="channels/ads/rewardCustom"/>
             </node>)" +
          button);
    At<RewardedAdBtn>("button").AddListener(&Root(), [this](int count) { granted += count; });
    At<GameEventListenerRewardCustom>("custom").Response.Add(
        [this](const RewardCustomData& view) { views.push_back(view.Kind); });
  }

  void StartPlain() { StartWith(R"(<node name="button" template="ads/button" reward="test"/>)"); }
  static void GiveTickets(int count) { GetModel<ModelInventory>().Add(InventoryItemKind::AdSkipTicket, count); }

  int granted = 0;
  std::vector<std::string> views;
};

TEST_F(RewardedAdsTest, TicketsPayFirstAndCountAsNoView) {
  StartPlain();
  GiveTickets(2);
  EXPECT_EQ(At<Image>("ad-icon").GetSprite(), Sprite("icons/ticket"));
  Click("button");
  // Two tickets pay for two presses on the spot, without an ad, and the icon then turns from
  // ticket to ad.
  Click("button");
  EXPECT_EQ(granted, 2);
  EXPECT_EQ(At<Image>("ad-icon").GetSprite(), Sprite("icons/ad"));

  Click("button");
  // Pressed again while the ad is running. It must not count, so the total goes from 2 to 3 and
  // only one view is reported.
  Click("button");
  LeaveAdAfter(kAdSeconds);
  EXPECT_EQ(granted, 3);
  EXPECT_THAT(views, ElementsAre("Rewarded"));
}

TEST_F(RewardedAdsTest, WithoutAnAdOnlyATicketMakesItClickable) {
  // Set before the scene starts, so the button never gets an ad to offer.
  SetMode(ServiceMode::Fail);
  StartPlain();
  EXPECT_TRUE(IsShown("ad-wait"));
  EXPECT_FALSE(At<Button>("button").Interactable());

  GiveTickets(1);
  At<RewardedAdBtn>("button").SetCanClick(true);
  EXPECT_TRUE(At<Button>("button").Interactable());
  // Switched off by its owner, the button grants nothing even though a ticket is there to pay.
  At<RewardedAdBtn>("button").SetCanClick(false);
  Click("button");
  EXPECT_EQ(granted, 0);
}

TEST_F(RewardedAdsTest, AnInterstitialStandsInByChanceAndFallsBackWhenItFails) {
  StartPlain();
  // A rate of 100 turns the chance into a certainty, so the test does not depend on luck.
  GameConstant::Get().InterstitialRate = 100;
  Click("button");
  LeaveAdAfter(kAdSeconds);

  SetMode(ServiceMode::Fail);
  Click("button");
  // Lets the interstitial's failure arrive while the mode is still Fail. Only then can the
  // rewarded ad load and step in.
  Frames();
  SetMode(ServiceMode::Ok);
  LeaveAdAfter(kAdSeconds);

  // The placeholders earn the same, and a tie goes to the rewarded ad.
  GameConstant::Get().AdCustomPattern = 1;
  Click("button");
  LeaveAdAfter(kAdSeconds);
  EXPECT_THAT(views, ElementsAre("Interstitial", "Rewarded", "Rewarded"));
  EXPECT_EQ(granted, 3);
}

TEST_F(RewardedAdsTest, AButtonDestroyedDuringItsAdIsLeftAlone) {
  StartPlain();
  Click("button");
  // The ad outlives its button, so its end must cope with the button being gone and pay nothing.
  At("button").Destroy();
  LeaveAdAfter(kAdSeconds);
  EXPECT_EQ(granted, 0);
}

TEST_F(RewardedAdsTest, OldVersionsLoseTheFreeUses) {
  const struct {
    const char* version;
    bool result;
    bool energy;
  } cases[] = {{"4.6", true, true}, {"4.5", false, true}, {"4.4", false, false}};
  // The two uses end at different versions: 4.5 loses only the result's, and 4.4 loses the
  // energy's as well.
  for (const auto& [version, result, energy] : cases) {
    VersionSave::Save(version);
    RelaunchModels();
    Start(R"(<node template="ads/result-button"/><node template="ads/energy-button"/>)");
    EXPECT_EQ(ButtonAdResult::IsFirst(), result) << version;
    EXPECT_EQ(ButtonAdEnergy::IsFirstSave(), energy) << version;
  }
}

TEST_F(RewardedAdsTest, TheGemAdRunsOutAndComesBackAfterMidnight) {
  // Sets the clock to 22:30, an hour and a half before midnight, whatever the time of the run.
  MoveClock(DateTime::Today().AddHours(22.5) - DateTime::Now());
  StartWith(R"(
    <node name="button" template="ads/button" reward="gems">
      <GemRewardedAdPresenter rewardedAdBtn="." onGemClaimed="channels/claims/gem" gemAmountTxt="amount" tickerID="ticker"
                              receivedCountTxt="left" hasAdCountGroup="left" reviveAtTxt="until" noAdCountGroup="until"/>
      <GameEventListenerDouble Event="channels/claims/gem"/>
      <node name="amount"><Label/></node>
      <node name="left"><Label/></node>
      <node name="until"><Label/></node>
    </node>)");
  double gems = 0;
  At<GameEventListenerDouble>("button").Response.Add([&gems](double amount) { gems += amount; });
  // Tickets pay for the presses, so no ad has to be sat through. The third press comes after both
  // uses are gone, and the sum stays at 200, or 100 for each use.
  GiveTickets(3);
  Click("button");
  EXPECT_EQ(At<Label>("left").Text(), "1/2");
  Click("button");
  Click("button");
  EXPECT_EQ(gems, 200);
  EXPECT_EQ(At<Label>("until").Text(), "1h 29m");

  MoveClock(TimeSpan::FromHours(1));
  // The countdown is redrawn by a ticker and not by the clock's jump, so some time has to pass
  // before the label is read.
  Wait(0.6);
  EXPECT_EQ(At<Label>("until").Text(), "29m 59s");
  // Now past 00:30 of the next day: both uses are back and the countdown is hidden.
  MoveClock(TimeSpan::FromHours(1));
  Wait(0.6);
  EXPECT_EQ(At<Label>("left").Text(), "2/2");
  EXPECT_FALSE(IsShown("until"));
}

}  // namespace
}  // namespace vesk
