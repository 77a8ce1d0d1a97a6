/// File operations that survive a crash at any point. They throw `std::filesystem::filesystem_error`.
#pragma once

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

/// Copies a damaged file to a free name beside it, and gives that name.
std::filesystem::path KeepAside(const std::filesystem::path& file);

}  // namespace vesk::platform::files
