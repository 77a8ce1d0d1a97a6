/*
 * Checks when the game goes without ads: by a timed pack whose end is kept in Preferences, or by a
 * product owned for good. NoAdState reads the stored end as its scene starts and drops it once the
 * time has passed. A test therefore stores a term before Start, then moves the clock and lets a
 * frame run. The banner's room and the progress needed for interstitials are checked here as well.
 */
#include <fstream>
#include <sstream>

#include "framework/CloudSave/Preferences.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "game/NoAd/NoAdSafeAreaController.h"
#include "game/NoAd/NoAdState.h"
#include "game/Scripts/Ads/InterstitialTrigger.h"
#include "game/Scripts/Models/Progress/ModelLevelOfStage.h"
#include "game/Scripts/Packs/PackDelivery.h"
#include "game/Scripts/UIs/Widgets/SafeArea.h"
#include "platform/Storage.h"
#include "tests/support/ModelsTest.h"
#include "tools/support/Checkout.h"

namespace vesk {
namespace {

using testing::ElementsAre;

/// The real packs, with two timed no-ad packs in front, for kinds that no pack of the game uses.
std::string PacksWithTerms() {
  std::ifstream file(CheckoutPath("content/tables/packs.json"));
  std::stringstream text;
  text << file.rdbuf();
  std::string packs = text.str();
  const std::string terms = R"("packs": [
    {"type": "IAPItemLimitedNoAd", "id": "no_ads_3_days", "itemKind": "EVENT_BOOST_1", "Day": 3},
    {"type": "IAPItemLimitedNoAd", "id": "no_ads_1_day", "itemKind": "EVENT_BOOST_2", "Day": 1},)";
  // Puts the two packs right after the opening bracket, and their trailing comma relies on the
  // file having a pack of its own to follow. The file must spell "packs": [ exactly so, otherwise
  // find returns npos and replace throws.
  packs.replace(packs.find(R"("packs": [)"), std::string(R"("packs": [)").size(), terms);
  return packs;
}

class NoAdTest : public ModelsTest {
 protected:
  NoAdTest() {
    // Written before the relaunch, so that the models start with the changed table.
    WriteContent("tables/packs.json", PacksWithTerms());
    RelaunchModels();
  }

  void Start(const std::string& nodes = "") {
    LoadScene(R"(<node name="tables"><MasterData masterDataList="MasterDataList"/></node>
                 <node name="models"><Models modelLists="models/lists/framework models/lists/game"/></node>
                 <node template="managers/scene-services"/>
                 <node name="state"><NoAdState noAdUnlimitedItems="NO_AD"
                                               noAdLimitedItems="EVENT_BOOST_1 EVENT_BOOST_2"/></node>)" +
              nodes);
    // Added before the first frames run, so the change reported when a stored term is read already
    // lands in the list.
    NoAdState::OnValueChanged().Add(&Root(), [this](bool isNoAd) { changes.push_back(isNoAd); });
    Frames(2);
  }

  // Reads the end as it is stored, apart from what NoAdState holds in memory. Text that does not
  // parse gives MinValue.
  static DateTime Stored() {
    return DateTime::Parse(Preferences::GetString(NoAdState::kExpiredTimeKey)).value_or(DateTime::MinValue());
  }

  std::vector<bool> changes;
};

TEST_F(NoAdTest, ATermEndsWithTheFrameAfterItsTimeAndLeavesNoKey) {
  Preferences::SetString(NoAdState::kExpiredTimeKey, DateTime::Now().AddMinutes(1).ToText());
  Start();
  EXPECT_TRUE(NoAdState::IsLimited());
  // 59 seconds leave the one-minute term in force, and the 2 that follow bring it to 61 and end
  // it.
  MoveClock(TimeSpan::FromSeconds(59));
  Frames();
  EXPECT_TRUE(NoAdState::IsNoAd());
  MoveClock(TimeSpan::FromSeconds(2));
  Frames();
  EXPECT_FALSE(NoAdState::IsNoAd());
  EXPECT_FALSE(Preferences::HasKey(NoAdState::kExpiredTimeKey));
  // Once as the term is read, and once as it ends.
  EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(NoAdTest, AStoredTermThatIsPastIsNoTermAndTextThatIsNoTimeIsDamage) {
  Preferences::SetString(NoAdState::kExpiredTimeKey, DateTime::Now().AddMinutes(-1).ToText());
  Start();
  EXPECT_FALSE(NoAdState::IsLimited());
  EXPECT_EQ(NoAdState::ExpiredTime(), DateTime::MinValue());
  EXPECT_FALSE(Preferences::HasKey(NoAdState::kExpiredTimeKey));

  Preferences::SetString(NoAdState::kExpiredTimeKey, "next Tuesday");
  Frames();
  KillAndLaunch();
  Start();
  // Unreadable text is not handled like a term that has run out: the storage goes back to its
  // spare copy, which has no such key.
  EXPECT_EQ(Platform().storage->TakeNotice(), platform::StorageNotice::RestoredFromSpare);
  EXPECT_FALSE(Preferences::HasKey(NoAdState::kExpiredTimeKey));
}

// Terms do not add up: the later end wins.
TEST_F(NoAdTest, ATimedPackLengthensATermOnlyWhereItEndsLater) {
  Start();
  auto& state = *NoAdState::Instance();
  const DateTime now = DateTime::Now();
  // A pack without a term changes nothing and returns false.
  EXPECT_FALSE(state.SetExpiredTime("gem_pack_1"));
  EXPECT_TRUE(state.SetExpiredTime("no_ads_1_day"));
  EXPECT_TRUE(state.SetExpiredTime("no_ads_3_days"));
  // One day and then three give an end at day 3, not at day 4. Comparing exact times works only
  // while the clock stands still between the calls.
  EXPECT_EQ(NoAdState::ExpiredTime(), now.AddDays(3));
  MoveClock(TimeSpan::FromDays(1));
  // Bought on day 1, a one-day pack would end on day 2, before the end on day 3 that already
  // holds, so it is refused.
  EXPECT_FALSE(state.SetExpiredTime("no_ads_1_day"));
  EXPECT_EQ(NoAdState::ExpiredTime(), now.AddDays(3));
  EXPECT_EQ(Stored(), now.AddDays(3));
  MoveClock(TimeSpan::FromDays(1.5));
  // Now at day 2.5, three more days reach day 5.5, which is later than day 3.
  EXPECT_TRUE(state.SetExpiredTime("no_ads_3_days"));
  EXPECT_EQ(NoAdState::ExpiredTime(), now.AddDays(5.5));
}

TEST_F(NoAdTest, APermanentProductOutlastsATerm) {
  Preferences::SetString(NoAdState::kExpiredTimeKey, DateTime::Now().AddMinutes(1).ToText());
  Start();
  // Not among the noAdUnlimitedItems of the scene, so it must not be heard as a change.
  PackDelivery::MarkOwned(IAPItemNonConsumableKind::PERMANENT_SPEED_UP);
  PackDelivery::MarkOwned(IAPItemNonConsumableKind::NO_AD);
  EXPECT_TRUE(NoAdState::IsUnlimited());
  MoveClock(TimeSpan::FromMinutes(2));
  Frames();
  EXPECT_FALSE(NoAdState::IsLimited());
  EXPECT_TRUE(NoAdState::IsNoAd());
  // The product came while the term still ran, so it changed nothing to hear; the term's end is heard all the same.
  EXPECT_THAT(changes, ElementsAre(true, true));
}

// The banner's height stretched to the screen's width: a 320 x 50 banner on a phone, a 728 x 90 one on a tablet.
TEST_F(NoAdTest, TheBannersRoomFollowsTheScreenAndGoesWithTheAds) {
  struct Case {
    int width, height;
    float padding;
  };
  // The expected room is width / banner width * banner height: 1080 / 320 * 50 = 168.75 and 1536 /
  // 728 * 90, about 189.9.
  for (const Case c : {Case{1080, 2340, 168.75F}, Case{1536, 2048, 1536.0F / 728 * 90}}) {
    options.width = c.width;
    options.height = c.height;
    options.shrinksToFit = false;
    // Has to follow the new options. The second case expects a banner again, so the product owned
    // at the end of the first must not survive into it.
    RelaunchModels();
    Start(
        R"(<node name="hud"><Canvas/><node name="area" anchor="stretch"><SafeArea isAutoAdjust="false"/></node></node>)");
    auto& area = At<SafeArea>("area");
    NoAdSafeAreaController::Instance().AddSafeArea(area);
    EXPECT_FLOAT_EQ(area.PadBottom, c.padding) << c.width;
    const float footWithBanner = At("area").WorldPosition().y;
    Frames();

    PackDelivery::MarkOwned(IAPItemNonConsumableKind::NO_AD);
    // Checked without a frame in between: the room goes as soon as the product is owned.
    EXPECT_EQ(area.PadBottom, 0);
    EXPECT_LT(At("area").WorldPosition().y, footWithBanner);
  }
}

TEST_F(NoAdTest, InterstitialsStartAtTheirStoryAndBattle) {
  struct Case {
    int startStory, startBattle, timeline, battle;
    bool allowed;
  };
  // The settings count from 1 and the progress from 0. With a start at story 3, battle 2, timeline
  // 2 and battle 0 mean story 3, battle 1, which is too early, while battle 1 is just enough. In a
  // later story the battle no longer matters, so {3, 4, 3, 0} is allowed, and a start story of -1
  // turns interstitials off.
  const Case cases[] = {
      {3, 1, 1, 5, false}, {3, 1, 2, 0, true},   {3, 2, 2, 0, false}, {3, 2, 2, 1, true},
      {3, 4, 3, 0, true},  {-1, 1, 8, 0, false}, {1, 1, 0, 0, true},
  };
  for (const Case& c : cases) {
    GameConstant::Get().InterstitialStartStory = c.startStory;
    GameConstant::Get().InterstitialStartBattle = c.startBattle;
    auto& classic = GetModel<ModelLevelOfStage>().Data;
    classic.Timeline = c.timeline;
    classic.Battle = c.battle;
    EXPECT_EQ(InterstitialTrigger::IsStoryFarEnough(), c.allowed)
        << c.startStory << " " << c.startBattle << " " << c.timeline << " " << c.battle;
  }
}

}  // namespace
}  // namespace vesk
