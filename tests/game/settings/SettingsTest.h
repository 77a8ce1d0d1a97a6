/// The whole game, played by taps, on devices that share one cloud.
#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <sstream>
#include <string>

#include "tools/playtest/CommandTable.h"
#include "tools/support/Checkout.h"
#include "tools/support/TempFolder.h"

namespace vesk {

class SettingsTest : public testing::Test {
 protected:
  void TearDown() override { PutDown(); }

  /// Files under `content/` of `files` hide the real ones. Without `app` the device has this build's.
  void PickUp(const char* device, std::optional<platform::AppInfo> app = {}) {
    PutDown();
    session.emplace(LaunchOptions{.contentFolders = {files.Path() / "content", CheckoutPath("content")},
                                  .dataDir = files.Path() / device,
                                  .cloudDir = files.Path() / "cloud",
                                  .app = std::move(app)});
  }

  void PutDown() {
    if (!session) return;
    session->Quit();
    EXPECT_EQ(session->Faults(), 0);
  }

  void Play(const std::string& script) {
    std::istringstream lines(script);
    std::ostringstream answers;
    EXPECT_TRUE(CommandTable(*session).RunScript(lines, answers, CommandTable::OnFailure::Stop)) << script << "\n"
                                                                                                 << answers.str();
  }

  void ReachHome() { Play("autoplay battles 0"); }
  void OpenSettings() { Play("tap settings \n until SETTING/close 1 \n wait 0.5"); }

  TempFolder files;
  std::optional<PlaySession> session;
};

}  // namespace vesk
