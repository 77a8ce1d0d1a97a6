/*
 * Finds the save's database in a data directory, then looks up one entry or merges some in,
 * creating the file if there is none.
 */
#include "tools/playtest/SaveOnDisk.h"

#include "platform/desktop/storage/SqliteStorage.h"

namespace vesk {

using platform::SaveDatabase;
using platform::SqliteStorage;
using platform::Store;

std::optional<std::string> ReadSaved(const std::string& dataDir, const std::string& key) {
  const std::filesystem::path file = SqliteStorage::SaveFileIn(dataDir);
  if (!std::filesystem::exists(file)) return std::nullopt;
  const platform::SaveContents contents = SaveDatabase(file).Read();
  // The order decides: a key held in both stores gives its save-file text.
  for (const Store store : {Store::SaveFile, Store::Preferences}) {
    if (const auto entry = contents[store].find(key); entry != contents[store].end()) return entry->second;
  }
  return std::nullopt;
}

void WriteSaved(const std::string& dataDir, const platform::SaveContents& values) {
  // With nothing to write, a missing file stays missing.
  if (values == platform::SaveContents()) return;
  const std::filesystem::path file = SqliteStorage::SaveFileIn(dataDir);
  if (std::filesystem::exists(file)) {
    SaveDatabase(file).Write(values, platform::KeysOf(values));
  } else {
    SaveDatabase::WriteWhole(file, values);
  }
}

}  // namespace vesk
