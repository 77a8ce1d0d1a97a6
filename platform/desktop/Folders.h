/// Where this desktop keeps the program and the user's data.
#pragma once

#include <filesystem>

namespace vesk::platform {

/// The folder that holds the running executable.
std::filesystem::path ProgramFolder();

/// The user's own folder for an application's data. It is made if it is missing.
std::filesystem::path UserDataFolder(const std::string& applicationId);

}  // namespace vesk::platform
