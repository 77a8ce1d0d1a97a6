/// An open SQLite file with one table of keys and values for each store.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/Storage.h"

struct sqlite3;

namespace vesk::platform {

/// One `Table` for each store.
template <class Table>
struct PerStore {
  Table& operator[](Store store) { return tables[static_cast<int>(store)]; }
  const Table& operator[](Store store) const { return tables[static_cast<int>(store)]; }
  bool operator==(const PerStore&) const = default;

  Table tables[3];
};

using SaveContents = PerStore<std::map<std::string, std::string, std::less<>>>;
using SaveKeys = PerStore<std::set<std::string, std::less<>>>;

SaveKeys KeysOf(const SaveContents& contents);

/// The file is not a whole save. Any other failure is a plain `std::runtime_error`.
class DamagedSave : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SaveDatabase {
 public:
  /// Opens a file that exists.
  explicit SaveDatabase(const std::filesystem::path& file);

  /// Replaces or creates `file` in one step.
  static void WriteWhole(const std::filesystem::path& file, const SaveContents& contents);
  static void Remove(const std::filesystem::path& file);

  /// Checks the whole file on the way.
  SaveContents Read();
  /// Brings `keys` into line with `contents`, in one transaction.
  void Write(const SaveContents& contents, const SaveKeys& keys);

 private:
  SaveDatabase(const std::filesystem::path& file, int flags);
  void Execute(const std::string& sql);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace vesk::platform
