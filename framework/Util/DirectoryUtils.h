/// Makes folders.
#pragma once

#include <filesystem>
#include <optional>

namespace vesk::DirectoryUtils {

/// Makes the folder and its missing parents, and describes it. Nothing if it was there already.
inline std::optional<std::filesystem::directory_entry> SafeCreateDirectory(const std::filesystem::path& path) {
  if (std::filesystem::is_directory(path)) return std::nullopt;
  std::filesystem::create_directories(path);
  return std::filesystem::directory_entry(path);
}

}  // namespace vesk::DirectoryUtils
