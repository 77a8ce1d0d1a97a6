/*
 * Checks when the analytics services start and when the attribution service connects, relative to
 * the ads, the consent and returns to the game. A scene with both components is loaded before or
 * after the ads come up, and the recorded lines show what happened so far. Starts must happen
 * once, whereas the connection is made again on each return.
 */
#include <gmock/gmock.h>

#include "analytics/AttributionConnect.h"
#include "analytics/UserEventSender.h"
#include "framework/GDPR/GDPRManager.h"
#include "tests/support/AdsTest.h"
#include "tests/support/RecordedServices.h"

namespace vesk {
namespace {

using Lines = std::vector<std::string>;

class AnalyticsStartUpTest : public AdsTest {
 protected:
  // One trip away and back. Only the return matters to the tests: it adds a connect and a
  // subscribe once the services are up.
  void Pause() {
    GetApplication().GetEngine().SetPaused(true);
    GetApplication().GetEngine().SetPaused(false);
  }

  // Gives one entry per start line, so a service that started twice would appear twice. The second
  // service is listed before the third whatever order they started in.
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
  GDPRManager::GrantConsent();
  // Hanging services keep the ads from coming up until the mode is changed below.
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
  // Three returns with a connect and a subscribe each make six lines.
  EXPECT_EQ(recorded.attribution->lines.size(), 6U);
  EXPECT_EQ(Started().size(), 2U);
}

TEST_F(AnalyticsStartUpTest, AStartUpAfterTheAdsConnectsAtOnceAndALaterCopyNever) {
  GDPRManager::GrantConsent();
  // Brings the ads up without the start-up node, which is loaded only afterwards.
  Start();
  LoadScene(kStartUp);
  Frames();
  EXPECT_EQ(Started(), (Lines{"second", "third"}));
  EXPECT_EQ(recorded.attribution->lines, (Lines{"connect", "subscribe"}));

  LoadScene("<node name=\"copy\"><AttributionConnect/></node>");
  Frames(2);
  EXPECT_EQ(recorded.attribution->lines, (Lines{"connect", "subscribe"}));
  // The first component is still found after another scene was loaded, and it sits on its old
  // node, so the copy did not replace it.
  EXPECT_EQ(World::Get().FindFirst<AttributionConnect>()->GetNode().Name(), "start-up");
}

// What a service is told before consent is dropped, so the start, the connection and the session's count wait for it.
TEST_F(AnalyticsStartUpTest, ANewPlayersServicesStartAndConnectAndTheSessionIsCountedOnceConsentIsGiven) {
  // No consent has been granted yet, and the ads get time to come up, so consent alone holds
  // things back.
  Start(kStartUp);
  Wait(2);
  Pause();
  EXPECT_EQ(Started(), Lines{});
  EXPECT_EQ(recorded.attribution->lines, Lines{});
  EXPECT_THAT(recorded.main->Names(), testing::Not(testing::Contains("SESSION_START")));
  EXPECT_THAT(recorded.main->properties, testing::Not(testing::Contains("sessions=1")));

  GDPRManager::GrantConsent();
  // No frame runs between the grant and these checks, so the grant itself must start, connect and
  // count.
  EXPECT_EQ(Started(), (Lines{"second", "third"}));
  EXPECT_EQ(recorded.attribution->lines, (Lines{"connect", "subscribe"}));
  EXPECT_THAT(recorded.main->Names(), testing::IsSupersetOf({"SESSION_START", "DAY_START"}));
  EXPECT_THAT(recorded.main->properties, testing::Contains("sessions=1"));

  // A repeated grant must add nothing. Of the four lines below, two come from the first grant and
  // two from the return.
  GDPRManager::GrantConsent();
  Pause();
  EXPECT_EQ(Started().size(), 2U);
  EXPECT_EQ(recorded.attribution->lines.size(), 4U) << "the return connects once more";
}

TEST_F(AnalyticsStartUpTest, WithoutTheAdsNothingStartsOrConnects) {
  GDPRManager::GrantConsent();
  SetMode(platform::ServiceMode::Hang);
  Start(kStartUp);
  // Time alone must not start the services while the ads hang, even with consent given.
  Wait(5);
  Pause();
  EXPECT_EQ(Started(), Lines{});
  EXPECT_EQ(recorded.attribution->lines, Lines{});
}

}  // namespace
}  // namespace vesk
