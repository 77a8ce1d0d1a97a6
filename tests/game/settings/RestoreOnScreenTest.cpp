/*
 * Plays a restore from the cloud and checks that the screens follow it. The constructor builds a
 * game on the device "first", signs it in there, then picks up "second", which shares the same
 * cloud folder. The tests bring that game to the second device, by signing in or through a launch
 * whose restore was left pending, and end in the same check of header, title, tabs and battle
 * progress.
 */
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "game/Scripts/UIs/Shell/References.h"
#include "tests/game/settings/SettingsTest.h"

namespace vesk {
namespace {

class RestoreOnScreenTest : public SettingsTest {
 protected:
  RestoreOnScreenTest() {
    PickUp("first");
    Play(R"(pref IsTutorialBattle 1
            pref IsTutorialEnded 1
            store USER_PROPERTY {"LevelDatas": {"-9999": {"LevelID": "-9999", "StartCount": 20}}}
            store WALLET_DOUBLE_STATE {"10": 765, "100": 432}
            store LevelOfStagek {"Timeline": 1, "Battle": 2}
            relaunch)");
    ReachHome();
    SignIn();
    PickUp("second");
  }

  void SignIn() {
    OpenSettings();
    Play("tap login \n wait 2 \n absent SETTING \n absent sign-in-blocker");
  }

  void ExpectFirstDevicesGame() {
    // The save counts from zero: Timeline 1 reads "Story 2" and Battle 2 reads "Battle 3". The
    // amounts are its wallet entries "10" and "100".
    Play(R"(expect header/cash 765
            expect header/gems 432
            expect title "Battle 3"
            expect battle-progress "Story 2"
            tap tab-upgrade
            expect subtab-rank
            tap tab-battle
            autoplay battles 1)");
  }

  /// As after a restore that was given up.
  void LaunchWithRestorePending() {
    Play("autoplay battles 1 \n pref CloudSaveKey 1 \n pref CLOUD_LOAD 1 \n service cloud hang \n relaunch");
    Play("until FAILED_SIGN_IN/apply 8");
    // Proves that the second device still shows its own new game, so what is seen later must come
    // from the restore.
    ASSERT_TRUE(References::Instance()->FooterTabs().Cell(FooterTab::kUpgrade).IsLocked());
    Play("service cloud ok \n tap FAILED_SIGN_IN/apply");
  }
};

TEST_F(RestoreOnScreenTest, SigningInBeforeTheTutorialBringsTheOtherDevicesGame) {
  ReachHome();
  SignIn();
  ExpectFirstDevicesGame();
}

TEST_F(RestoreOnScreenTest, ARestoreThatEndsAfterTheLoadingSceneStillRefreshesHeaderAndFooter) {
  LaunchWithRestorePending();
  Play("wait 2");
  ExpectFirstDevicesGame();
}

TEST_F(RestoreOnScreenTest, ARestoreLeavesABattleAloneUntilItsResultIsClosed) {
  LaunchWithRestorePending();
  Play("tap battle-button \n until spawn-0 \n wait 3 \n expect spawn-0");
  // The wallet must not change under a running battle, although the cloud answers again.
  EXPECT_NE(GetModel<ModelWalletDouble>().GetCount(CurrencyKindDouble::Gem), 432);

  ReachHome();
  Play("wait 4");
  ExpectFirstDevicesGame();
}

}  // namespace
}  // namespace vesk
