/*
 * Drives rewarded and interstitial ads through the service and checks what callers hear, in which
 * order, and what happens to game time. The handlers append words to one list, so a single
 * comparison proves both order and absence. The platform's behaviour is switched between
 * succeeding, failing and hanging, and frames must run before its answer shows.
 */
#include "engine/core/Time.h"
#include "tests/support/AdsTest.h"

namespace vesk {
namespace {

using platform::ServiceMode;
using testing::ElementsAre;
using testing::IsEmpty;

class AdServiceTest : public AdsTest {
 protected:
  AdServiceTest() { Start(); }

  AdCallback Note(const std::string& what) {
    return [this, what](const std::string& name) { heard.push_back(what + " " + name); };
  }

  void ShowRewarded(const std::string& name) {
    const auto onReward = [this](const std::string& granted, int count) {
      heard.push_back("reward " + granted + " " + std::to_string(count));
    };
    Service().ShowRewarded(name, 7, onReward, Note("close"), Note("fail"), Note("open"));
  }

  std::vector<std::string> heard;
};

TEST_F(AdServiceTest, ACallerHearsOneOutcomeAndLeavesNoHandlerBehind) {
  AdCallBacks::Rewarded().OnClosed.Add(Note("hub close"));
  ShowRewarded("a");
  ShowRewarded("refused");
  Service().ShowInterstitial("refused", 1, Note("close"), Note("fail"));
  EXPECT_FALSE(IsShown("ad"));
  LeaveAdAfter(kAdSeconds);
  // The caller gets the reward with its count of 7 and no close, while the shared hub hears the
  // close as well; the two requests made meanwhile add nothing, not even a failure.
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("open a", "reward a 7", "hub close a"));

  ShowRewarded("b");
  LeaveAdAfter(2.9);
  EXPECT_THAT(heard, ElementsAre("open b", "hub close b", "close b"));
  EXPECT_FALSE(AdCallBacks::Rewarded().OnOpenFailed.HasHandlers());
}

TEST_F(AdServiceTest, TimeStandsStillAndComesBackAtTheLatestSpeed) {
  ShowRewarded("a");
  Frames(2);
  const double heldAt = Time::Now();
  Wait(1);
  EXPECT_EQ(Time::Now(), heldAt);
  // Set while the ad holds the clock, so the new speed must be kept and applied on leaving, not
  // overwritten by the one from before.
  Time::SetScale(2);
  LeaveAdAfter(1);
  EXPECT_EQ(Time::Scale(), 2);
}

TEST_F(AdServiceTest, AnInterstitialCannotBeLeftEarly) {
  Service().ShowInterstitial("time", 1, Note("close"));
  Wait(1);
  EXPECT_FALSE(At<Button>("ad/close").Interactable());
  LeaveAdAfter(kAdSeconds);
  EXPECT_THAT(heard, ElementsAre("close time"));
}

TEST_F(AdServiceTest, FailingLoadsSlowDownAndRecover) {
  int failures = 0;
  AdCallBacks::Rewarded().OnLoadFailed.Add([&failures] { ++failures; });
  SetMode(ServiceMode::Fail);
  ShowRewarded("loaded");
  Wait(120);
  ShowRewarded("unloaded");
  EXPECT_THAT(heard, ElementsAre("open loaded", "fail loaded", "fail unloaded"));
  // Over 120 s the retries must go on, hence at least 2, yet thin out, hence at most 8.
  EXPECT_THAT(failures, testing::AllOf(testing::Ge(2), testing::Le(8)));

  SetMode(ServiceMode::Ok);
  Frames();
  EXPECT_TRUE(Service().IsRewardedReady());
}

TEST_F(AdServiceTest, AHungShowHoldsNothingAndNeverAppearsLate) {
  SetMode(ServiceMode::Hang);
  ShowRewarded("a");
  heard.clear();
  Wait(10);
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_EQ(Time::Scale(), 1);

  SetMode(ServiceMode::Ok);
  // Once the platform answers again, the hung show is reported as failed instead of opening late.
  Frames(3);
  EXPECT_THAT(heard, ElementsAre("fail a"));
  EXPECT_FALSE(IsShown("ad"));
  EXPECT_TRUE(Service().IsRewardedReady());
}

}  // namespace
}  // namespace vesk
