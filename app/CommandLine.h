/// Reads the options that the game and the play driver share.
#pragma once

#include <optional>
#include <string_view>

#include "app/LaunchOptions.h"

namespace CLI {
class App;
}

namespace vesk {

/// Adds --data-dir, --cloud-dir, --size and --lang, which fill `options` when the command line is parsed.
void AddLaunchOptions(CLI::App& parser, LaunchOptions& options);

/// Reads a window's size as --size takes it, "540x960", into `options`. A malformed one throws `CLI::ValidationError`.
void ReadWindowSize(std::string_view text, LaunchOptions& options);

/// Gives the exit status if the program has nothing more to do: 0 after --help or --version, and 2, with the usage on
/// standard error, after a bad option.
std::optional<int> ParseCommandLine(CLI::App& parser, int argc, char** argv);

}  // namespace vesk
