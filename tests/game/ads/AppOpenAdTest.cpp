/*
 * Follows an app-open ad from loading through showing to closing, with the clock and the ad
 * service in the test's hands. Requests go through the manager and are answered some frames later,
 * which is why Frames(3) stands between a call and its check.
 */
#include "game/AppOpenAd/AppOpenAdManager.h"
#include "platform/AppOpenAds.h"
#include "tests/support/AdsTest.h"

namespace vesk {
namespace {

class AppOpenAdTest : public AdsTest {
 protected:
  AppOpenAdTest() {
    Start();
    Platform().appOpenAds->Start([] {});
  }

  static AppOpenAdManager& Manager() { return AppOpenAdManager::Instance(); }
};

TEST_F(AppOpenAdTest, AnAdKeepsFourHoursAndIsThenLoadedAnewInsteadOfShown) {
  Manager().LoadAd();
  Frames(3);
  ASSERT_TRUE(Manager().IsAdAvailable());
  // Exactly kFreshHours, so an ad of just that age already counts as stale.
  MoveClock(TimeSpan::FromHours(AppOpenAdManager::kFreshHours));
  EXPECT_FALSE(Manager().IsAdAvailable());

  // With only a stale ad at hand this call shows nothing and starts a load, whose ad is ready
  // three frames later.
  Manager().ShowAdIfAvailable();
  Frames(3);
  EXPECT_FALSE(IsShown("ad"));
  EXPECT_TRUE(Manager().IsAdAvailable());
}

TEST_F(AppOpenAdTest, OneShowsAtATimeAndTheNextLoadsAsItCloses) {
  Manager().LoadAd();
  Frames(3);
  Manager().ShowAdIfAvailable();
  Frames(3);
  ASSERT_TRUE(Manager().IsShowingAd());
  EXPECT_FALSE(Manager().IsAdAvailable());
  // Asked for while one is on screen. If this request were queued, an ad would still be shown
  // after the first one closes.
  Manager().ShowAdIfAvailable();
  Frames(3);

  LeaveAdAfter(kAdSeconds);
  EXPECT_FALSE(Manager().IsShowingAd());
  EXPECT_FALSE(IsShown("ad"));
  EXPECT_TRUE(Manager().IsAdAvailable());
}

// The screen holds one ad: an interstitial asked for meanwhile fails rather than take it over.
TEST_F(AppOpenAdTest, AnInterstitialCannotTakeTheScreenFromIt) {
  Manager().LoadAd();
  Frames(3);
  Manager().ShowAdIfAvailable();
  Frames(3);
  int failed = 0;
  Service().ShowInterstitial(
      "time", 1, [](const std::string&) { FAIL() << "it was shown"; }, [&failed](const std::string&) { ++failed; });
  Frames(3);
  EXPECT_EQ(failed, 1);
  LeaveAdAfter(kAdSeconds);
  // Neither the closed ad nor the refused interstitial may leave the screen marked as taken.
  EXPECT_FALSE(Service().IsFullScreenAdRunning());
}

TEST_F(AppOpenAdTest, AFailedLoadIsLoggedAndLeavesNoAd) {
  Platform().appOpenAds->SetMode(platform::ServiceMode::Fail);
  Manager().LoadAd();
  Frames(3);
  EXPECT_FALSE(Manager().IsAdAvailable());
  EXPECT_THAT(LogText(), testing::HasSubstr("App open ad failed to load: "));
  Manager().ShowAdIfAvailable();
  Frames(3);
  EXPECT_FALSE(IsShown("ad"));
}

}  // namespace
}  // namespace vesk
