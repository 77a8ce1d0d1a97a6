/// The game's executable.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/FrameLoop.h"
#include "engine/render/Sprite.h"
#include "engine/render/art/SvgArt.h"
#include "platform/Device.h"
#include "platform/Window.h"
#include "platform/desktop/Folders.h"

namespace vesk {
namespace {

// This names the sprite whose art becomes the window's icon.
constexpr std::string_view kIcon = "title/app-icon";
// The art is drawn at this size in pixels before the window gets it.
constexpr platform::PixelSize kIconSize{128, 128};

/// The build tree has a link to the content beside the program; an installation has it in the data folder.
std::string FindContent() {
  // The order matters: with both folders present the one beside the program wins. A link that
  // leads nowhere is no directory, so the search goes on.
  for (const char* place : {"content", VESK_INSTALLED_CONTENT}) {
    const std::filesystem::path folder = platform::ProgramFolder() / place;
    if (std::filesystem::is_directory(folder)) return std::filesystem::canonical(folder);
  }
  // Folding the path works on its text alone, so it can name a folder that does not exist.
  throw std::runtime_error("cannot find the game's content at " +
                           (platform::ProgramFolder() / VESK_INSTALLED_CONTENT).lexically_normal().string());
}

void Play(LaunchOptions options) {
  // The content folders and the seed are replaced whatever the options held; a data folder that is
  // already set is kept.
  options.contentFolders = {FindContent()};
  options.seed = std::random_device()();
  if (options.dataDir.empty()) options.dataDir = platform::UserDataFolder(platform::AppInfo().applicationId);

  Application application(options);
  Platform().window->SetIcon(Sprite(kIcon).Art().Rasterise(kIconSize));
  RunUntilQuit(application);
}

}  // namespace
}  // namespace vesk

int main(int argc, char** argv) {
  const vesk::platform::AppInfo app;
  vesk::LaunchOptions options{.debugSequence = {VESK_DEBUG_SEQUENCE}, .debugCode = VESK_DEBUG_CODE};
  CLI::App parser("Vesk Siege: send your soldiers down the lane and break the enemy castle.", app.applicationId);
  parser.set_version_flag("--version", app.applicationId + " " + app.version);
  vesk::AddLaunchOptions(parser, options);
  // The test is whether there is a status, not its value: a status of 0 also ends the program
  // here.
  if (const auto status = vesk::ParseCommandLine(parser, argc, argv)) return *status;

  // A failed search for the content ends here, as one line on stderr and a failing exit status.
  try {
    vesk::Play(std::move(options));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
  }
}
