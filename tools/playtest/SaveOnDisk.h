/// Reads and writes the save from outside the game, as a person with a database tool could.
#pragma once

#include <optional>
#include <string>

#include "platform/desktop/storage/SaveDatabase.h"

namespace vesk {

/// The JSON text under the key, in the save file or else in the preferences.
std::optional<std::string> ReadSaved(const std::string& dataDir, const std::string& key);

/// Adds or replaces `values`, and leaves the others.
void WriteSaved(const std::string& dataDir, const platform::SaveContents& values);

}  // namespace vesk
