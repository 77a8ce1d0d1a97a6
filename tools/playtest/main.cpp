/// Plays the game from a script, without a display. docs/playtest.md tells how.
#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <limits>

#include "app/CommandLine.h"
#include "engine/core/SplitText.h"
#include "tools/playtest/CommandTable.h"
#include "tools/support/Checkout.h"

namespace vesk {
namespace {

constexpr std::string_view kOptionsComment = "# options:";

struct Settings {
  /// A developer's tool, so it unlocks the debug menu as the build tree's game does.
  LaunchOptions launch{.debugSequence = {VESK_DEBUG_SEQUENCE}, .debugCode = VESK_DEBUG_CODE};
  std::string script;
};

void DeclareOptions(CLI::App& parser, Settings& settings) {
  LaunchOptions& launch = settings.launch;
  const auto setNow = [&launch](const std::string& text) {
    const std::optional<DateTime> time = DateTime::Parse(text);
    if (!time) throw CLI::ValidationError("--now", "expected a time such as 2027-01-04T09:00:00");
    launch.startTime = *time;
  };
  const auto setSeed = [&launch](const std::string& text) {
    // A sign or more digits than 64 bits hold would otherwise be wrapped round into some other seed.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), launch.seed);
    if (error != std::errc() || end != text.data() + text.size()) {
      throw CLI::ValidationError(
          "--seed", "expected a whole number from 0 to " + std::to_string(std::numeric_limits<std::uint64_t>::max()));
    }
  };
  const auto setScene = [&launch](const std::string& name) {
    launch.firstScene = name;
    launch.contentFolders = {CheckoutPath("tests/content"), CheckoutPath("content")};
  };

  parser.option_defaults()->take_last();
  AddLaunchOptions(parser, launch);
  parser.add_option_function<std::string>("--seed", setSeed, "The seed of all chance")->type_name("N");
  parser.add_option_function<std::string>("--now", setNow, "The device's time at launch");
  parser.add_option_function<std::string>("--scene", setScene, "The first scene, from content or tests/content");
  parser.add_option("script", settings.script, "Commands, one a line (default: standard input)")
      ->check(CLI::ExistingFile);
}

/// A script's first line may give options. They are put first, so that the command line holds over them.
std::optional<int> ReadSettings(CLI::App& parser, const Settings& settings, int argc, char** argv) {
  if (const auto status = ParseCommandLine(parser, argc, argv)) return status;
  std::string firstLine;
  if (!std::getline(std::ifstream(settings.script), firstLine) || !firstLine.starts_with(kOptionsComment)) return {};

  std::vector<std::string> scriptOptions;
  for (const std::string_view word : SplitText(std::string_view(firstLine).substr(kOptionsComment.size()))) {
    scriptOptions.emplace_back(word);
  }
  std::vector<char*> arguments{argv[0]};
  for (std::string& word : scriptOptions) arguments.push_back(word.data());
  arguments.insert(arguments.end(), argv + 1, argv + argc);
  return ParseCommandLine(parser, static_cast<int>(arguments.size()), arguments.data());
}

bool Play(const Settings& settings) {
  PlaySession session(settings.launch);
  CommandTable commands(session);
  std::ifstream file(settings.script);
  const bool hasSucceeded = settings.script.empty()
                                ? commands.RunScript(std::cin, std::cout, CommandTable::OnFailure::GoOn)
                                : commands.RunScript(file, std::cout, CommandTable::OnFailure::Stop);
  session.Quit();
  if (session.Faults() > 0) std::cerr << "playtest: " << session.Faults() << " fault(s) were logged\n";
  return hasSucceeded && session.Faults() == 0;
}

}  // namespace
}  // namespace vesk

int main(int argc, char** argv) {
  vesk::Settings settings;
  CLI::App parser("Plays Vesk Siege from a script, without a display.", "playtest");
  vesk::DeclareOptions(parser, settings);
  if (const auto status = vesk::ReadSettings(parser, settings, argc, argv)) return *status;

  try {
    return vesk::Play(settings) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
