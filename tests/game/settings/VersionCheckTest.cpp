/*
 * Checks when a version announced by the remote config brings up the OldVersion prompt, and what
 * the prompt does. Announce writes the config into the data folder of a device, and the game picks
 * it up at a launch or when the fetch is run again.
 */
#include "engine/Engine.h"
#include "framework/Architecture/Services/Locator.h"
#include "framework/RemoteConfig/RemoteConfigFetch.h"
#include "platform/desktop/HeadlessDevice.h"
#include "tests/game/settings/SettingsTest.h"
#include "tools/playtest/Player.h"

namespace vesk {
namespace {

class VersionCheckTest : public SettingsTest {
 protected:
  // The path names the folder "device", so it reaches a session picked up under that name.
  void Announce(const std::string& version) {
    files.Write("device/remote-config.json", R"({"LatestVersion": ")" + version + R"("})");
  }
};

TEST_F(VersionCheckTest, OnlyAWellFormedHigherVersionAsksForAnUpdate) {
  PickUp("device");
  ReachHome();
  const std::string running = Platform().device->App().version;
  // The running version itself, a low one, an empty one, one with a letter, one without its last
  // part, and one whose first number does not fit in 32 bits.
  for (const std::string& version : {running, {"0.9.9"}, {}, {"99.x.0"}, {"99.0."}, {"99999999999.0.0"}}) {
    Announce(version);
    SCOPED_TRACE(version);
    Play("relaunch \n until battle-button \n wait 1 \n absent OldVersion");
  }

  Announce("99.0.0");
  Play("relaunch \n until OldVersion/apply \n fits");
  // The prompt keeps taps from the screen behind it. Opening the store page does not close it,
  // hence the separate tap on close below.
  EXPECT_FALSE(Player(*session).IsReady("settings"));
  Play("tap OldVersion/apply \n tap OldVersion/close");
  EXPECT_THAT(static_cast<platform::HeadlessDevice&>(*Platform().device).OpenedLinks(),
              testing::ElementsAre(testing::MatchesRegex(R"(https://[^/]+/store/apps/details\?id=vesk-siege)")));
  Play("tap battle-button");
}

TEST_F(VersionCheckTest, OnAFirstLaunchThePromptWaitsUntilTheConsentIsGiven) {
  Announce("99.0.0");
  PickUp("device");
  Play("until consent/ok \n wait 3 \n absent OldVersion \n tap consent/ok \n until OldVersion/apply 1");
  Play("tap OldVersion/close \n tap opening/skip \n until battle-button");
}

TEST_F(VersionCheckTest, AFetchThatEndsAfterTheLoadingSceneIsHeardToo) {
  PickUp("device");
  ReachHome();
  Play("wait 1 \n absent OldVersion");
  Announce("99.0.0");
  RemoteConfigFetch* fetch = nullptr;
  ASSERT_TRUE(Locator::Resolve<RemoteServicesInit>()->TryGetService(fetch));
  // The fetch of the launch ended without an announcement, so it is run again by hand, with the
  // home screen already showing.
  fetch->OnRemoteServicesInited();
  Play("until OldVersion/close 1");
}

}  // namespace
}  // namespace vesk
