/*
 * Runs the fetch of remote values from end to end. A test writes the remote JSON into the data
 * directory, relaunches over a content table that declares keys and defaults, initialises the
 * services, lets frames pass and reads back the applied value of a key. The table and the
 * announcement counter are shared through the fixture, and the counter starts again with each
 * load.
 */
#include <fstream>

#include "engine/assets/Assets.h"
#include "framework/RemoteConfig/RemoteConfigFetch.h"
#include "platform/Storage.h"
#include "platform/desktop/online/FileRemoteServices.h"
#include "tests/support/EngineTest.h"

namespace vesk {
namespace {

using platform::ServiceMode;

class RemoteConfigTest : public EngineTest {
 protected:
  // The key "int" is declared twice on purpose: tests that leave it at its default expect 3, so
  // the first entry is the one found. The handler is added after the relaunch on each call, and a
  // test that loads twice still counts one announcement per load.
  RemoteServicesInit& Load() {
    WriteContent("tables/remote.json", R"({"type": "RemoteServicesInit", "onInits": [
      {"type": "RemoteConfigFetch", "values": [
        {"type": "RCValueInt", "Key": "int", "DefaultValue": 3},
        {"type": "RCValueInt", "Key": "int", "DefaultValue": 4},
        {"type": "RCValueBool", "Key": "flag", "DefaultValue": true},
        {"type": "RCValueFloat", "Key": "float", "DefaultValue": 0.1},
        {"type": "RCValueInt", "Key": "digit", "DefaultValue": 1, "Least": 0, "Most": 9},
        {"type": "RCValueIntList", "Key": "list", "valueString": "1,2"},
        {"type": "RCValueIntStringPairList", "Key": "pairs", "valueString": "9:z"}]}]})");
    KillAndLaunch();
    _announced = 0;
    RemoteConfigFetch::OnFetched().Add([this] { ++_announced; });
    return Assets::Get().Load<RemoteServicesInit>("remote");
  }

  // The temporary stream is destroyed at the end of its statement, so the file is flushed and
  // closed before the relaunch. The mode must be set before Initialize, which starts the work it
  // affects.
  void Fetch(std::string_view file, ServiceMode mode = ServiceMode::Ok) {
    std::ofstream(options.dataDir + "/remote-config.json") << file;
    RemoteServicesInit& service = Load();
    Platform().remote->SetMode(mode);
    service.Initialize();
    Frames(5);
  }

  template <class Value>
  static auto Applied(const std::string& key) {
    // The lookup is dereferenced unchecked, so ask only for a key that the table in Load declares,
    // with its own type.
    return RemoteConfigFetch::GetRCValue<Value>(key)->AppliedValue;
  }

  int _announced = 0;
};

TEST_F(RemoteConfigTest, AppliesWhatTheFileHolds) {
  // The text "-7.9" is cut towards zero to -7. Lists split at commas and semicolons, and the "x"
  // and the empty part are dropped. Of the pairs, "2:b:c" has a colon too many and "x:y" has no
  // number, while "3:" counts as 3 with an empty text.
  Fetch(R"({"int": "-7.9", "flag": false, "float": 2.5, "list": "3, 5;x,,7", "pairs": "1:a,2:b:c;x:y,3:"})");
  EXPECT_EQ(_announced, 1);
  EXPECT_EQ(Applied<RCValueInt>("int"), -7);
  EXPECT_EQ(Applied<RCValueBool>("flag"), false);
  EXPECT_EQ(Applied<RCValueFloat>("float"), 2.5F);
  EXPECT_EQ(Applied<RCValueIntList>("list"), std::vector({3, 5, 7}));
  EXPECT_EQ(Applied<RCValueIntStringPairList>("pairs"), std::vector<IntStringPair>({{1, "a"}, {3, ""}}));
}

TEST_F(RemoteConfigTest, AMissingOrUnreadableValueKeepsItsDefaultButAnEmptyListCounts) {
  // The empty list replaces the default "1,2", but "none" holds no readable pair, so the one
  // default pair "9:z" stays. The key "float" is absent altogether.
  Fetch(R"({"int": "many", "flag": "perhaps", "list": "", "pairs": "none"})");
  EXPECT_EQ(Applied<RCValueInt>("int"), 3);
  EXPECT_EQ(Applied<RCValueBool>("flag"), true);
  EXPECT_EQ(Applied<RCValueFloat>("float"), 0.1F);
  EXPECT_TRUE(Applied<RCValueIntList>("list").empty());
  EXPECT_EQ(Applied<RCValueIntStringPairList>("pairs").size(), 1U);
}

TEST_F(RemoteConfigTest, ANumberOutsideItsRangeOrItsTypeIsRefusedAndNamedAndTheDefaultStays) {
  // Each number fails differently: 1e300 does not fit an int, -1e39 is beyond a float, and 10 fits
  // its type but exceeds the declared top of 9.
  Fetch(R"({"int": 1e300, "float": -1e39, "digit": 10})");
  EXPECT_EQ(Applied<RCValueInt>("int"), 3);
  EXPECT_EQ(Applied<RCValueFloat>("float"), 0.1F);
  EXPECT_EQ(Applied<RCValueInt>("digit"), 1);
  EXPECT_THAT(LogText(), testing::HasSubstr("The remote value digit is 10, outside 0 to 9"));
  EXPECT_THAT(LogText(), testing::HasSubstr("The remote value int is "));

  // The fraction is cut before the range is checked: 9.5 becomes 9, which is allowed, though 9.5
  // itself is above the top.
  Fetch(R"({"digit": 9.5})");
  EXPECT_EQ(Applied<RCValueInt>("digit"), 9);
}

TEST_F(RemoteConfigTest, ADefaultOutsideItsRangeIsAContentError) {
  WriteContent("tables/digit.json", R"({"type": "RCValueInt", "Key": "digit", "DefaultValue": 10, "Most": 9})");
  KillAndLaunch();
  EXPECT_THAT([] { Assets::Get().Load<RCValueInt>("digit"); },
              testing::ThrowsMessage<ContentError>(testing::HasSubstr("the default is outside the range")));
}

TEST_F(RemoteConfigTest, AFailedFetchKeepsTheDefaultsAndTheServicesStillReportReady) {
  // In order: JSON that breaks off, JSON that is not an object, a service that fails, and one that
  // hangs. None may announce a fetch, yet the services must still become ready.
  const std::pair<const char*, ServiceMode> cases[] = {{R"({"int": 9)", ServiceMode::Ok},
                                                       {"[9]", ServiceMode::Ok},
                                                       {R"({"int": 9})", ServiceMode::Fail},
                                                       {R"({"int": 9})", ServiceMode::Hang}};
  for (const auto& [file, mode] : cases) {
    SCOPED_TRACE(file);
    Fetch(file, mode);
    EXPECT_EQ(_announced, 0);
    EXPECT_EQ(Applied<RCValueInt>("int"), 3);
    EXPECT_TRUE(RemoteServicesInit::IsInitialized());
  }
  EXPECT_THAT(LogText(), testing::HasSubstr("remote-config.json failed"));
}

TEST_F(RemoteConfigTest, NoFileIsASuccessfulFetchAndTheInstallationKeepsItsIdentifier) {
  std::string ids[2];
  // The second pass relaunches over the same data directory, so an equal identifier shows that it
  // was stored and not made anew.
  for (std::string& id : ids) {
    RemoteServicesInit& service = Load();
    service.Initialize();
    Frames(5);
    EXPECT_EQ(_announced, 1);
    id = service.InstallationID();
  }
  EXPECT_NE(ids[0], "Wait Loading");
  EXPECT_EQ(ids[0], ids[1]);
}

TEST_F(RemoteConfigTest, GivesUpAfterSixAttemptsWhetherTheyFailAtOnceOrLater) {
  struct Unavailable : platform::FileRemoteServices {
    using FileRemoteServices::FileRemoteServices;
    void CheckDependencies(std::function<void(bool)> done) override {
      // Odd attempts answer false through the callback and even ones throw, so both ways of
      // failing must count towards the same limit.
      if (++attempts % 2 == 0) throw std::runtime_error("cannot start");
      done(false);
    }
    int attempts = 0;
  };
  RemoteServicesInit& service = Load();
  auto unavailable = std::make_unique<Unavailable>(options.dataDir, *Platform().storage, *Platform().mainThread);
  // Moving the unique_ptr hands over the pointer and leaves the object where it is, so this
  // reference stays valid while the platform owns the service.
  const int& attempts = unavailable->attempts;
  Platform().remote = std::move(unavailable);
  service.Initialize();
  Frames(20);
  EXPECT_EQ(attempts, 6);
  EXPECT_FALSE(RemoteServicesInit::IsInitialized());
}

}  // namespace
}  // namespace vesk
