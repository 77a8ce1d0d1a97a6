/// Plays the game from a script, without a display. docs/playtest.md tells how.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>

#include "app/CommandLine.h"
#include "engine/core/SplitText.h"
#include "framework/Localize/Language.h"
#include "tools/playtest/CommandTable.h"
#include "tools/support/Checkout.h"

namespace vesk {
namespace {

// Must stand at the very start of the line, as in "# options: --seed 7 --sizes 540x960,720x1280".
constexpr std::string_view kOptionsComment = "# options:";

constexpr char kCommandsHelp[] = R"(Commands, one a line, are listed in docs/playtest.md. Where a script begins:
  start returning  a player past the consent, the opening and the tutorial's first battle
  start quiet      the same, and no login bonus or endless offer greets the launch on the default --now's day
Without either, the script begins as a new player.)";

// The parser's callbacks write into this object, so it must outlive the parser.
struct Settings {
  /// A developer's tool, so it unlocks the debug menu as the build tree's game does.
  LaunchOptions launch{.debugSequence = {VESK_DEBUG_SEQUENCE}, .debugCode = VESK_DEBUG_CODE};
  // Empty when the commands come from standard input.
  std::string script;
  /// With several sizes or languages, the script is played for each pairing of the two, on a new install each time.
  std::vector<LaunchOptions> sizes;
  std::vector<std::string> languages;
};

/// The languages of the game's texts, English first.
std::vector<std::string> AllLanguages() {
  std::vector<std::string> languages;
  for (const auto& entry : std::filesystem::directory_iterator(CheckoutPath("content/text"))) {
    if (entry.path().extension() == ".json") languages.push_back(entry.path().stem().string());
  }
  // A directory is listed in no fixed order, so sorting keeps the order of play the same. False
  // sorts before true, which puts "en" ahead: de, en, fr becomes en, de, fr.
  std::ranges::sort(languages, [](const std::string& a, const std::string& b) {
    return std::pair(a != "en", a) < std::pair(b != "en", b);
  });
  return languages;
}

// The callbacks run during parsing, after this function has returned. They capture references to
// `settings` and its launch options, not to locals that would be gone by then.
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
    // The second test catches trailing text: "12x" reads as 12 without an error but stops at the
    // x.
    if (error != std::errc() || end != text.data() + text.size()) {
      throw CLI::ValidationError(
          "--seed", "expected a whole number from 0 to " + std::to_string(std::numeric_limits<std::uint64_t>::max()));
    }
  };
  const auto setScene = [&launch](const std::string& name) {
    launch.firstScene = name;
    // The scene may be one that only the tests have, so their content folder is named as well.
    launch.contentFolders = {CheckoutPath("tests/content"), CheckoutPath("content")};
  };

  const auto setSizes = [&settings](const std::string& text) {
    // ReadSettings may parse twice. Without clearing, sizes given on the command line would be
    // added again by the second pass and played twice.
    settings.sizes.clear();
    for (const std::string_view size : SplitText(text, ",")) {
      try {
        // The entry is a fresh LaunchOptions that serves only to carry the size. PlayEach copies
        // the size fields from it and nothing else.
        ReadWindowSize(size, settings.sizes.emplace_back());
      } catch (const CLI::ValidationError&) {
        throw CLI::ValidationError("--sizes", "expected sizes such as 540x960, parted by commas");
      }
    }
  };
  const auto setLanguages = [&settings](const std::string& text) {
    settings.languages.clear();
    for (const std::string_view tag : SplitText(text, ",")) {
      if (tag == "all") {
        // "all" is expanded in place and repeats are kept, so "en,all" plays English twice.
        std::ranges::copy(AllLanguages(), std::back_inserter(settings.languages));
      } else if (HasLanguage(tag)) {
        settings.languages.emplace_back(tag);
      } else {
        throw CLI::ValidationError("--languages", fmt::format("the game has no language {}", tag));
      }
    }
  };

  // Must come before the options are added, since each takes over the defaults when it is made.
  // Taking the last value lets an option stand both in the script and on the command line, where
  // CLI11 would otherwise refuse the repeat.
  parser.option_defaults()->take_last();
  AddLaunchOptions(parser, launch);
  parser.add_option_function<std::string>("--seed", setSeed, "The seed of all chance")->type_name("N");
  parser.add_option_function<std::string>("--now", setNow, "The device's time at launch");
  parser.add_option_function<std::string>("--scene", setScene, "The first scene, from content or tests/content");
  parser.add_option_function<std::string>("--sizes", setSizes, "Plays the script at each of these sizes")
      ->type_name("540x960,...");
  parser.add_option_function<std::string>("--languages", setLanguages, "Plays the script in each of these, or in all")
      ->type_name("en,...|all");
  parser.add_option("script", settings.script, "Commands, one a line (default: standard input)")
      ->check(CLI::ExistingFile);
}

/// A script's first line may give options. They are put first, so that the command line holds over them.
std::optional<int> ReadSettings(CLI::App& parser, const Settings& settings, int argc, char** argv) {
  // The first pass is needed to learn the script's path. A returned value is the exit status to
  // end with, and an empty optional means play.
  if (const auto status = ParseCommandLine(parser, argc, argv)) return status;
  std::string firstLine;
  // Without a script file there is nothing to open, so getline fails and the first pass stands.
  if (!std::getline(std::ifstream(settings.script), firstLine) || !firstLine.starts_with(kOptionsComment)) return {};

  std::vector<std::string> scriptOptions;
  for (const std::string_view word : SplitText(std::string_view(firstLine).substr(kOptionsComment.size()))) {
    scriptOptions.emplace_back(word);
  }
  // With "--seed 7" in the script, "playtest --seed 9 a.txt" becomes "playtest --seed 7 --seed 9
  // a.txt", and the last seed, 9, holds.
  std::vector<char*> arguments{argv[0]};
  // These pointers lead into the strings of `scriptOptions`, which must not grow or go away before
  // parsing ends.
  for (std::string& word : scriptOptions) arguments.push_back(word.data());
  arguments.insert(arguments.end(), argv + 1, argv + argc);
  return ParseCommandLine(parser, static_cast<int>(arguments.size()), arguments.data());
}

bool Play(const LaunchOptions& launch, const std::string& script) {
  PlaySession session(launch);
  CommandTable commands(session);
  std::ifstream file(script);
  // Typed or piped commands go on after a failure, while a script file stops at its first.
  const bool hasSucceeded = script.empty() ? commands.RunScript(std::cin, std::cout, CommandTable::OnFailure::GoOn)
                                           : commands.RunScript(file, std::cout, CommandTable::OnFailure::Stop);
  // Quitting comes before the count, so faults logged while the game shuts down fail the run too.
  session.Quit();
  if (session.Faults() > 0) std::cerr << "playtest: " << session.Faults() << " fault(s) were logged\n";
  return hasSucceeded && session.Faults() == 0;
}

/// Every pairing is played, so that one failure does not hide another.
bool PlayEach(const Settings& settings) {
  if (settings.sizes.empty() && settings.languages.empty()) return Play(settings.launch, settings.script);
  // Standard input can be read through only once, and a given data folder would carry one
  // pairing's progress into the next.
  if (settings.script.empty() || !settings.launch.dataDir.empty()) {
    throw std::runtime_error("--sizes and --languages play a script file, each time on a new install of its own");
  }
  // An option that was not given stands as a list of one, taken from the launch options. Two sizes
  // and no languages make two plays, two sizes and three languages six.
  const std::vector<LaunchOptions> sizes = settings.sizes.empty() ? std::vector{settings.launch} : settings.sizes;
  const std::vector<std::string> languages =
      settings.languages.empty() ? std::vector{settings.launch.language} : settings.languages;
  std::vector<std::string> failed;
  for (const LaunchOptions& size : sizes) {
    for (const std::string& language : languages) {
      LaunchOptions launch = settings.launch;
      launch.width = size.width;
      launch.height = size.height;
      launch.shrinksToFit = size.shrinksToFit;
      launch.language = language;
      const std::string pairing = fmt::format("{}x{} in {}", launch.width, launch.height, language);
      // Flushed so that the earlier play's output comes before the next heading when both streams
      // go to one place.
      std::cout << std::flush;
      std::cerr << "playtest: at " << pairing << '\n';
      if (!Play(launch, settings.script)) failed.push_back(pairing);
    }
  }
  if (!failed.empty()) std::cerr << fmt::format("playtest: failed at {}\n", fmt::join(failed, ", "));
  return failed.empty();
}

}  // namespace
}  // namespace vesk

// The exit code tells a calling script or build whether every play succeeded. Settings are
// declared before the parser, so they are destroyed after it.
int main(int argc, char** argv) {
  vesk::Settings settings;
  CLI::App parser("Plays Vesk Siege from a script, without a display.", "playtest");
  parser.footer(vesk::kCommandsHelp);
  vesk::DeclareOptions(parser, settings);
  if (const auto status = vesk::ReadSettings(parser, settings, argc, argv)) return *status;

  try {
    return vesk::PlayEach(settings) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
