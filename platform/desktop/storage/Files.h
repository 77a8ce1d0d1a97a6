/// File operations that survive a crash at any point. They throw `std::filesystem::filesystem_error`.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vesk::platform::files {

/// Nothing when there is no such file.
std::optional<std::string> Read(const std::filesystem::path& file);

/// Where to prepare the next version of `file`.
std::filesystem::path DraftOf(const std::filesystem::path& file);
/// Puts the finished draft in the place of `file`, in one step.
void Publish(const std::filesystem::path& file);
void WriteWhole(const std::filesystem::path& file, std::string_view bytes);

/// Adds `lines`, each ending in a newline, to the end of `file`, whole or not at all: what a write that failed part way
/// left of them is cut off again, so that a line written later is not joined onto it.
void AppendLines(const std::filesystem::path& file, std::string_view lines);
/// The same for a file that is open already, such as the standard error. `name` is for the error.
void AppendLines(int descriptor, std::string_view lines, const std::filesystem::path& name);
/// Cuts off what follows the last newline, which a fault of an earlier run left of a line, and gives the size that
/// remains: 0 when there is no such file.
std::uintmax_t DropTornLine(const std::filesystem::path& file);
void DropTornLine(int descriptor, const std::filesystem::path& name);

/// Copies a damaged file to a free name beside it, and gives that name.
std::filesystem::path KeepAside(const std::filesystem::path& file);

}  // namespace vesk::platform::files
