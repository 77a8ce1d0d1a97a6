/// The storage as one SQLite file in the data folder, with a spare copy beside it. The spare is renewed by a launch's
/// first commit, when its values have been read without complaint, and again when the run is closed.
#pragma once

#include <deque>
#include <filesystem>
#include <optional>

#include "platform/Storage.h"
#include "platform/desktop/storage/FolderLock.h"
#include "platform/desktop/storage/SaveDatabase.h"

namespace vesk::platform {

class SqliteStorage : public Storage {
 public:
  /// Throws `StorageError` when another game uses the folder, or when a save is there that may not be read.
  explicit SqliteStorage(std::filesystem::path folder);

  static std::filesystem::path SaveFileIn(const std::filesystem::path& folder) { return folder / "save.db"; }
  static std::filesystem::path SpareFileIn(const std::filesystem::path& folder) { return folder / "spare.db"; }

  const std::string* Find(Store store, std::string_view key) const override;
  std::vector<std::string> Keys(Store store) const override;
  void Set(Store store, std::string_view key, std::string json) override;
  void Erase(Store store, std::string_view key) override;
  void Commit() override;
  void Close() override;
  void EraseEverything() override;
  void ReportUnreadable(Store store, std::string_view key) override;
  bool NeedsRecovery() const override { return !_unreadable.empty(); }
  void Recover() override;
  bool HasFallenBack() const override { return _hasFallenBack; }
  std::optional<StorageNotice> TakeNotice() override;

 private:
  /// What the save file on disk is, compared with the values in memory.
  enum class FileState { InStep, Missing, Damaged, Erased };

  struct Unreadable {
    Store store;
    std::string key;
    std::string json;
  };

  void LockFolder();
  void ReadSave();
  void ReadSpare();
  void FallBackOnSpare();
  void PurgeFromSpare(const Unreadable& value);
  void WriteChanges();
  void RenewSpare();
  void Tell(StorageNotice notice);

  std::filesystem::path _folder;
  std::optional<FolderLock> _lock;
  std::optional<SaveDatabase> _database;
  FileState _fileState = FileState::Missing;
  SaveContents _contents;
  std::optional<SaveContents> _spare;
  SaveContents _spareAtLaunch;
  SaveKeys _changed;
  std::deque<Unreadable> _unreadable;
  std::deque<StorageNotice> _notices;
  bool _isCommitDue = false;
  bool _isCommitOwed = false;
  bool _isSpareDue = true;
  bool _hasFallenBack = false;
};

}  // namespace vesk::platform
