/*
 * Follows user properties from game events to the analytics file: events, wallet changes and
 * adverts raise counters, and the end of a frame writes the changed ones as JSON lines. The
 * fixture reads that file and deletes it, so each expectation covers only what was set since the
 * last look. The last test exercises the file writer alone, with its size cap and with paths it
 * cannot open.
 */
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "framework/Ad/AdRevenuePaid.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "framework/Events/GameEvents.h"
#include "framework/GDPR/GDPRManager.h"
#include "framework/UserProperty/ModelUserProperty.h"
#include "platform/desktop/online/FileAnalytics.h"
#include "tests/support/AdsTest.h"

namespace vesk {
namespace {

using Properties = std::map<std::string, std::string>;

// A later line for the same property replaces an earlier one. A missing file gives an empty map,
// while a line that is not whole JSON with both fields throws, which the cap test relies on.
Properties ReadProperties(const std::string& file) {
  Properties properties;
  std::ifstream stream(file);
  for (std::string line; std::getline(stream, line);) {
    const auto entry = nlohmann::json::parse(line);
    properties[entry.at("property")] = entry.at("value");
  }
  return properties;
}

class UserPropertyApplierTest : public AdsTest {
 protected:
  void Start() {
    // Consent comes first because nothing is counted without it.
    GDPRManager::GrantConsent();
    AdsTest::Start();
  }

  /// Those set since the last call, which the frame's end has written.
  Properties TakeProperties() {
    Frames(1);
    Platform().WaitForGathered();
    const std::string file = options.dataDir + "/analytics/main.jsonl";
    const Properties properties = ReadProperties(file);
    // Removing the file makes the next call start from nothing. If nothing was written there is no
    // file, and remove then simply returns false.
    std::filesystem::remove(file);
    return properties;
  }

  Properties LaunchAfter(double hours) {
    // The clock moves before the models are loaded again, so the new session already sees the
    // later time.
    MoveClock(TimeSpan::FromHours(hours));
    RelaunchModels();
    Start();
    return TakeProperties();
  }

  static void Win() { GameEvents::OnEvent().Raise({.Name = EventKind::COMPLETE, .Level = 4, .ID = "a"}); }
};

TEST_F(UserPropertyApplierTest, CountsEachSessionAndEachDayOnce) {
  Start();
  EXPECT_TRUE(TakeProperties().contains("first_open_time"));
  Win();
  EXPECT_EQ(TakeProperties(), (Properties{{"complete_count", "1"}, {"level_max", "4"}, {"comp_first_session", "1"}}));

  // One hour on, a new session begins but no new day, so "days" is not written. The win that
  // follows no longer sets "comp_first_session".
  EXPECT_EQ(LaunchAfter(1), (Properties{{"sessions", "2"}, {"segment_id", "undefined"}}));
  Win();
  EXPECT_EQ(TakeProperties(), (Properties{{"complete_count", "2"}, {"level_max", "4"}}));

  std::ofstream(options.dataDir + "/remote-config.json") << R"({"SegmentID": "b"})";
  // A hundred hours span more than four days, yet "days" only goes to 2: it counts days with a
  // launch, not days gone by.
  EXPECT_EQ(LaunchAfter(100), (Properties{{"sessions", "3"}, {"days", "2"}, {"segment_id", "b"}}));
}

TEST_F(UserPropertyApplierTest, CountsCashAndAdsButNotGems) {
  Start();
  // Throws away what the launch itself set, so the comparison below sees only the counters of this
  // test.
  TakeProperties();
  auto& wallet = GetModel<ModelWalletDouble>();
  // Both currencies gain 500 and spend 12.5. The expected 12.5 is the cash alone; with gems it
  // would be 25, and the amounts gained do not appear at all.
  for (const auto kind : {CurrencyKindDouble::Cash, CurrencyKindDouble::Gem}) {
    wallet.Add(kind, 500);
    wallet.TryUse(kind, 12.5);
  }
  Service().ShowRewarded("gems", 100);
  LeaveAdAfter(kAdSeconds);
  AdCallBacks::OnAdRevenuePaid().Raise({.Value = 0.25});
  const Properties expected{
      {"used_currency_in_game", "12.5"}, {"rewards", "1"}, {"rewards_first_session", "1"}, {"user_ltv_iaa", "0.25"}};
  EXPECT_EQ(TakeProperties(), expected);
}

TEST_F(UserPropertyApplierTest, CountsNothingBeforeTheRemoteServicesAreReadyAndThePlayerHasConsented) {
  LoadScene("<node><UserPropertyApplier/></node>");
  Frames(10);
  GameEvents::OnEvent().Raise({.Name = EventKind::START});
  EXPECT_EQ(ModelUserProperty::GetBattleCount(), 0);

  LoadScene(R"(<node><LocatorInit locatorSetUps="services/setUp"/></node>)");
  Frames(10);
  GameEvents::OnEvent().Raise({.Name = EventKind::START});
  EXPECT_EQ(ModelUserProperty::GetBattleCount(), 0);
  EXPECT_EQ(GetModel<ModelUserProperty>().Data.SessionNumber, 0);

  GDPRManager::GrantConsent();
  // The session starts inside the call that grants consent, with no frame between. The two earlier
  // START events are not made up for, so the count below ends at 1.
  EXPECT_EQ(GetModel<ModelUserProperty>().Data.SessionNumber, 1);
  GameEvents::OnEvent().Raise({.Name = EventKind::START});
  EXPECT_EQ(ModelUserProperty::GetBattleCount(), 1);
}

TEST(FileAnalyticsTest, StaysUnderItsCapInWholeLinesAndSurvivesAnUnwritableFile) {
  const TempFolder folder;
  const platform::ManualClock clock(0);
  const std::string file = folder.Path() / "log.jsonl";
  platform::FileAnalytics analytics(file, clock, 500);
  analytics.GrantConsent();
  for (int i = 0; i < 40; ++i) {
    // The quote and the line break must be escaped, or one record would spread over two lines and
    // fail to parse.
    analytics.SetUserProperty("count", std::to_string(i) + "\"\n");
    analytics.Commit();
    // The size is only meaningful once the workers are done with the commit.
    analytics.WaitForWorkers();
    ASSERT_LE(std::filesystem::file_size(file), 500U);
  }
  // Forty records of over 30 bytes cannot fit in 500, so older ones must go, while the newest has
  // to survive whole.
  EXPECT_EQ(ReadProperties(file).at("count"), "39\"\n");

  // A folder, and a path below an ordinary file: neither can be opened for writing.
  for (const std::filesystem::path& unwritable : {folder.Path(), std::filesystem::path(file + "/below")}) {
    platform::FileAnalytics refused(unwritable, clock);
    refused.GrantConsent();
    refused.SetUserProperty("a", "b");
    EXPECT_NO_THROW(refused.Commit());
    refused.WaitForWorkers();
  }
}

}  // namespace
}  // namespace vesk
