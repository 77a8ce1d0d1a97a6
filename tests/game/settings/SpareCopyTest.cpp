#include "game/Scripts/Models/Progress/ModelPlayerDeck.h"
#include "tests/game/settings/SettingsTest.h"

namespace vesk {
namespace {

int CastleLevel() { return GetModel<ModelPlayerDeck>().Data.LvOfCastleHP; }

/// A signed-in device buys a castle level, which reaches the cloud, and is then killed with a damaged save. Its next
/// launch falls back on the spare copy, which predates the purchase.
class SpareCopyTest : public SettingsTest {
 protected:
  SpareCopyTest() {
    PickUp("first");
    Play(R"(pref IsTutorialBattle 1
            pref IsTutorialEnded 1
            store USER_PROPERTY {"LevelDatas": {"-9999": {"LevelID": "-9999", "StartCount": 20}}}
            store WALLET_DOUBLE_STATE {"10": 1e9}
            store LevelOfStagek {"Timeline": 1, "Battle": 2}
            store LAST_OPEN_TIME "2027-01-03T23:59:59"
            store LAST_LOGIN_OPEN_TIME "2031-01-01T00:00:00"
            store ENDLESS_OFFER_INIT_TIME "2027-01-04T08:00:00"
            store ENDLESS_OFFER_LAST_OPEN_TIME "2027-01-04T08:00:00"
            relaunch)");
    ReachHome();
    Play("tap settings \n until SETTING/close 1 \n wait 0.5 \n tap login \n wait 2 \n absent SETTING");
    Play("relaunch \n until battle-button \n wait 2");
    spareLevel = CastleLevel();
    Play("tap tab-upgrade \n tap subtab-upgrade \n tap castle-level/buy \n wait 1");
    boughtLevel = CastleLevel();
    Play(R"(store WALLET_DOUBLE_STATE "plenty"
            kill
            until SAVE_NOTICE/apply
            expect SAVE_NOTICE "cloud save")");
  }

  /// What a second device finds in the cloud.
  int CloudsCastleLevel() {
    PickUp("second");
    ReachHome();
    Play("tap settings \n until SETTING/close 1 \n wait 0.5 \n tap login \n wait 3 \n absent SETTING");
    return CastleLevel();
  }

  int spareLevel = 0;
  int boughtLevel = 0;
};

TEST_F(SpareCopyTest, TheSpareCopyStaysOffTheCloudUntilThePlayerHasAnswered) {
  ASSERT_EQ(boughtLevel, spareLevel + 1);
  EXPECT_EQ(CastleLevel(), spareLevel);
  // Saves at a pause and at quit; the question comes back with the next launch.
  Play("wait 1 \n background \n foreground \n relaunch \n until SAVE_NOTICE/apply");
  EXPECT_EQ(CloudsCastleLevel(), boughtLevel);
}

TEST_F(SpareCopyTest, ChoosingTheCloudBringsBackWhatTheSpareLacks) {
  Play("tap SAVE_NOTICE/apply \n wait 3 \n absent SAVE_NOTICE \n until battle-button");
  EXPECT_EQ(CastleLevel(), boughtLevel);
  Play("relaunch \n wait 2 \n absent SAVE_NOTICE");
  EXPECT_EQ(CastleLevel(), boughtLevel);
}

TEST_F(SpareCopyTest, PlayingOnMakesTheSpareCopyTheCloudsToo) {
  Play("tap SAVE_NOTICE/close \n wait 1 \n relaunch \n wait 2 \n absent SAVE_NOTICE");
  EXPECT_EQ(CastleLevel(), spareLevel);
  EXPECT_EQ(CloudsCastleLevel(), spareLevel);
}

}  // namespace
}  // namespace vesk
