/// The storage as one SQLite file in the data folder, with a spare copy beside it. The spare is renewed by a launch's
/// first commit, when its values have been read without complaint, and again when the run is closed. The files are
/// written on a thread of their own, so that a frame only hands its changes over.
#pragma once

#include <atomic>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>

#include "platform/Storage.h"
#include "platform/desktop/BackgroundWork.h"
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
  void WaitForWrites() override;
  void Close() override;
  void EraseEverything() override;
  void ReportUnreadable(Store store, std::string_view key) override;
  bool NeedsRecovery() const override { return !_unreadable.empty(); }
  void Recover() override;
  bool HasFallenBack() const override { return _hasFallenBack; }
  std::optional<StorageNotice> TakeNotice() override;

 private:
  /// What the save file on disk is, compared with the values that it should hold.
  enum class FileState { InStep, Missing, Damaged, Erased };

  struct Unreadable {
    Store store;
    std::string key;
    std::string json;
  };

  /// What the frames have handed to the writing thread since its last round. An absent value is erased.
  struct Handover {
    PerStore<std::map<std::string, std::optional<std::string>, std::less<>>> changes;
    bool renewSpare = false;
  };

  void LockFolder();
  void ReadSave();
  void ReadSpare();
  void FallBackOnSpare();
  void PurgeFromSpare(const Unreadable& value);
  void HandOver(bool renewSpare);
  void Tell(StorageNotice notice);
  void TakeWritersNotice();

  // On the writing thread, or on the calling one while that thread is idle.
  void WriteRound();
  void WriteChanges();
  void RenewSpare();

  std::filesystem::path _folder;

  // The calling thread's
  SaveContents _contents;
  SaveKeys _changed;
  std::deque<Unreadable> _unreadable;
  std::deque<StorageNotice> _notices;
  bool _isCommitDue = false;
  /// The launch's first commit renews the spare.
  bool _isRoundDue = true;
  bool _isErased = false;
  bool _hasFallenBack = false;

  // Shared with the writing thread
  std::mutex _handoverMutex;
  Handover _handover;
  std::optional<StorageNotice> _writersNotice;
  /// A write failed, and the next save should try again.
  std::atomic<bool> _isWriteOwed = false;

  // The writing thread's
  std::optional<FolderLock> _lock;
  std::optional<SaveDatabase> _database;
  FileState _fileState = FileState::Missing;
  /// What the save file should hold, and the keys in which it may differ.
  SaveContents _disk;
  SaveKeys _unwritten;
  std::optional<SaveContents> _spare;
  SaveContents _spareAtLaunch;
  bool _isWriteDue = false;
  bool _isSpareDue = true;

  /// Last, so that it is stopped before the rest goes.
  BackgroundWork _writing{[this] { WriteRound(); }};
};

}  // namespace vesk::platform
