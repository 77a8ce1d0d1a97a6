/// What one launch of the game is given: by the command line, by the play driver or by a test.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "platform/Device.h"

namespace vesk {

struct LaunchOptions {
  /// No window, sound or browser, and a clock that moves only when it is told to.
  bool headless = false;

  /// A file in an earlier folder hides one of the same name in a later.
  std::vector<std::string> contentFolders;
  /// Empty: begin with no scene.
  std::string firstScene = "LoadingScene";

  std::string dataDir;
  /// Empty: a folder inside the data folder.
  std::string cloudDir;

  int width = 540;
  int height = 960;
  /// Whether a window that is taller than the desktop is made smaller.
  bool shrinksToFit = true;
  /// Empty: the device's own.
  std::string language;

  std::uint64_t seed = 0;
  /// Where a headless run's clock begins.
  DateTime startTime{2027, 1, 4, 9};
  /// What unlocks the debug menu, as in `platform::AppInfo`. Only the programs of the build tree give it: the game
  /// that players install has none.
  std::vector<int> debugSequence;
  std::string debugCode;
  /// The application's facts, as a test wants them. Empty: those of this build, with the debug access above.
  std::optional<platform::AppInfo> app;
};

}  // namespace vesk
