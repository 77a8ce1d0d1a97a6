#include "analytics/AttributionConnect.h"
#include "analytics/UserEventSender.h"
#include "tests/support/AdsTest.h"
#include "tests/support/RecordedServices.h"

namespace vesk {
namespace {

using Lines = std::vector<std::string>;

class AnalyticsStartUpTest : public AdsTest {
 protected:
  void Pause() {
    GetApplication().GetEngine().SetPaused(true);
    GetApplication().GetEngine().SetPaused(false);
  }

  Lines Started() const {
    Lines started;
    for (const std::string& line : recorded.second->lines) {
      if (line == "start") started.push_back("second");
    }
    for (const std::string& line : recorded.third->lines) {
      if (line == "start") started.push_back("third");
    }
    return started;
  }

  static constexpr char kStartUp[] = "<node name=\"start-up\"><UserEventSender/><AttributionConnect/></node>";
  RecordedServices recorded;
};

TEST_F(AnalyticsStartUpTest, ServicesStartAndConnectOnceTheAdsAreUpAndEachReturnConnectsAgain) {
  SetMode(platform::ServiceMode::Hang);
  Start(kStartUp);
  Pause();
  EXPECT_EQ(Started(), Lines{});
  EXPECT_EQ(recorded.attribution->lines, Lines{});

  // The return before the ads were up connects once more when they are.
  SetMode(platform::ServiceMode::Ok);
  Frames(3);
  EXPECT_EQ(Started(), (Lines{"second", "third"}));
  EXPECT_EQ(recorded.attribution->lines, (Lines{"connect", "subscribe", "connect", "subscribe"}));

  recorded.attribution->lines.clear();
  for (int i = 0; i < 3; ++i) Pause();
  EXPECT_EQ(recorded.attribution->lines.size(), 6U);
  EXPECT_EQ(Started().size(), 2U);
}

TEST_F(AnalyticsStartUpTest, AStartUpAfterTheAdsConnectsAtOnceAndALaterCopyNever) {
  Start();
  LoadScene(kStartUp);
  Frames();
  EXPECT_EQ(Started(), (Lines{"second", "third"}));
  EXPECT_EQ(recorded.attribution->lines, (Lines{"connect", "subscribe"}));

  LoadScene("<node name=\"copy\"><AttributionConnect/></node>");
  Frames(2);
  EXPECT_EQ(recorded.attribution->lines, (Lines{"connect", "subscribe"}));
  EXPECT_EQ(World::Get().FindFirst<AttributionConnect>()->GetNode().Name(), "start-up");
}

TEST_F(AnalyticsStartUpTest, WithoutTheAdsNothingStartsOrConnects) {
  SetMode(platform::ServiceMode::Hang);
  Start(kStartUp);
  Wait(5);
  Pause();
  EXPECT_EQ(Started(), Lines{});
  EXPECT_EQ(recorded.attribution->lines, Lines{});
}

}  // namespace
}  // namespace vesk
