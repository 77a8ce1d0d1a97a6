/*
 * Declares the shared options, checks their values while they are parsed, and turns the outcome
 * into an exit status. A bad value is thrown as a CLI11 error from inside the parse, and
 * `ParseCommandLine` catches it there, so checks need no error path of their own.
 */
#include "app/CommandLine.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <charconv>

#include "framework/Localize/Language.h"

namespace vesk {
namespace {

constexpr int kUsageStatus = 2;
constexpr int kShortestSide = 180;
constexpr int kLongestSide = 8192;

int ReadSide(std::string_view text) {
  int side = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
  // The whole text must be a number: "540px" stops early, an empty text is an error, and 180 and
  // 8192 themselves are allowed.
  if (error == std::errc() && end == text.end() && side >= kShortestSide && side <= kLongestSide) return side;
  throw CLI::ValidationError("--size",
                             fmt::format("expected WIDTHxHEIGHT, each from {} to {}", kShortestSide, kLongestSide));
}

/// What is wrong with the tag, if anything.
std::string CheckLanguage(const std::string& tag) { return HasLanguage(tag) ? "" : "the game has no language " + tag; }

}  // namespace

void AddLaunchOptions(CLI::App& parser, LaunchOptions& options) {
  parser.add_option("--data-dir", options.dataDir, "Folder for the save and the preferences")->type_name("DIR");
  parser.add_option("--cloud-dir", options.cloudDir, "Folder that stands for the cloud account")->type_name("DIR");
  parser
      .add_option_function<std::string>(
          "--size", [&options](const std::string& text) { ReadWindowSize(text, options); },
          fmt::format("Size of the window in pixels (default {}x{})", options.width, options.height))
      ->type_name("WIDTHxHEIGHT");
  parser.add_option("--lang", options.language, "Language, such as en or ja (default: the system's)")
      ->type_name("TAG")
      ->check(CheckLanguage);
}

void ReadWindowSize(std::string_view text, LaunchOptions& options) {
  // "540x960" splits at 3. Without an "x" the whole text is read as the width, and the height is
  // read from an empty text, which throws. In "540x960x2" the height would be "960x2", which
  // throws too.
  const std::size_t cross = text.find('x');
  options.width = ReadSide(text.substr(0, cross));
  options.height = ReadSide(cross == std::string_view::npos ? "" : text.substr(cross + 1));
  // A size that was asked for is kept as it is.
  options.shrinksToFit = false;
}

std::optional<int> ParseCommandLine(CLI::App& parser, int argc, char** argv) {
  try {
    parser.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::Success& request) {
    return parser.exit(request);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "{}\n\n{}", error.what(), parser.help());
    return kUsageStatus;
  }
}

}  // namespace vesk
