/*
 * Serves reads and changes from memory, and lets a second thread bring the files up to date. `Set`
 * and `Erase` note changed keys, `Commit` copies their values into a handover under the mutex, and
 * `WriteRound` merges that into its own picture of the file, writes the save, then the spare.
 * Calls that touch the writer's state from the calling thread wait for it to be idle first. An
 * unreadable value stops commits until `Recover` has gone back to the spare.
 */
#include "platform/desktop/storage/SqliteStorage.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "platform/Log.h"
#include "platform/desktop/storage/Files.h"

namespace vesk::platform {

namespace fs = std::filesystem;

SqliteStorage::SqliteStorage(fs::path folder) : _folder(std::move(folder)) {
  try {
    LockFolder();
  } catch (const fs::filesystem_error& error) {
    // The game can be played without a folder; every commit tries again, and tells the player.
    Log(LogLevel::Warning, fmt::format("No data folder: {}", error.what()));
    return;
  }
  // The spare is read first, since `ReadSave` may have to fall back on it.
  ReadSpare();
  ReadSave();
}

void SqliteStorage::LockFolder() {
  if (_lock.emplace(_folder, FolderLock::IfTaken::GiveUp).IsHeld()) return;
  // An empty `_lock` is how `WriteChanges` knows that the folder is not held.
  _lock.reset();
  throw StorageError(fmt::format("The game is already running with the data folder {}.", _folder.string()));
}

void SqliteStorage::ReadSpare() {
  try {
    if (fs::exists(SpareFileIn(_folder))) _spare = SaveDatabase(SpareFileIn(_folder)).Read();
    // This copy stays as the launch found it, while `_spare` follows each renewal;
    // `PurgeFromSpare` needs the older values.
    _spareAtLaunch = _spare.value_or(SaveContents{});
  } catch (const std::runtime_error& error) {
    Log(LogLevel::Warning, fmt::format("The spare copy of the save is of no use: {}", error.what()));
  }
}

// With neither a save nor a spare the contents stay empty and the file counts as missing, without
// a notice.
void SqliteStorage::ReadSave() {
  const fs::path file = SaveFileIn(_folder);
  try {
    if (fs::exists(file)) {
      _contents = _database.emplace(file).Read();
      _disk = _contents;
      _fileState = FileState::InStep;
    } else if (_spare) {
      FallBackOnSpare();
    }
  } catch (const DamagedSave& error) {
    Log(LogLevel::Warning, fmt::format("{} is damaged: {}", file.string(), error.what()));
    _fileState = FileState::Damaged;
    FallBackOnSpare();
  } catch (const std::runtime_error& error) {
    // A save that may be whole but cannot be read now ends the launch, because falling back would
    // lead to its being replaced.
    throw StorageError(fmt::format("The save {} cannot be read: {}.", file.string(), error.what()));
  }
}

// While the writing thread is idle.
void SqliteStorage::FallBackOnSpare() {
  _database.reset();
  _contents = _spare.value_or(SaveContents{});
  _disk = _contents;
  _changed = {};
  // No single keys are tracked here, because the file is next written whole from `_disk`.
  _unwritten = {};
  _isWriteDue = true;
  _isSpareDue = true;
  // Makes the next `Commit` start a round even when no key has changed.
  _isRoundDue = true;
  _hasFallenBack = true;
  Tell(_spare ? StorageNotice::RestoredFromSpare : StorageNotice::StartedFresh);
}

// The pointer leads into `_contents`: a later `Set` of the key changes the text behind it, and
// `Erase` or a fallback ends it.
const std::string* SqliteStorage::Find(Store store, std::string_view key) const {
  const auto entry = _contents[store].find(key);
  return entry == _contents[store].end() ? nullptr : &entry->second;
}

std::vector<std::string> SqliteStorage::Keys(Store store) const {
  std::vector<std::string> keys;
  for (const auto& [key, json] : _contents[store]) keys.push_back(key);
  return keys;
}

void SqliteStorage::Set(Store store, std::string_view key, std::string json) {
  // Stands before the comparison, so that after a failed write even saving an equal value brings
  // on another try.
  _isCommitDue |= _isWriteOwed;
  if (const std::string* old = Find(store, key); old && *old == json) return;
  _contents[store][std::string(key)] = std::move(json);
  // Only the key is noted, so several changes between commits hand over just the last value.
  _changed[store].emplace(key);
  _isCommitDue = true;
}

void SqliteStorage::Erase(Store store, std::string_view key) {
  if (_contents[store].erase(std::string(key)) == 0) return;
  _changed[store].emplace(key);
  _isCommitDue = true;
}

void SqliteStorage::Commit() {
  TakeWritersNotice();
  if (_isErased || NeedsRecovery()) return;
  // Read before the condition below, where `||` would skip it and leave the flag set for a
  // needless second round.
  const bool isCommitDue = std::exchange(_isCommitDue, false);
  if (std::exchange(_isRoundDue, false) || isCommitDue) HandOver(false);
}

void SqliteStorage::HandOver(bool renewSpare) {
  {
    const std::lock_guard lock(_handoverMutex);
    for (const Store store : {Store::SaveFile, Store::Preferences, Store::CloudCache}) {
      for (const std::string& key : _changed[store]) {
        const std::string* json = Find(store, key);
        // Replaces what an earlier commit left for the writer: 1 and then 2 for one key, with no
        // round between, reaches the disk as 2 alone.
        _handover.changes[store][key] = json ? std::optional(*json) : std::nullopt;
      }
    }
    _handover.renewSpare |= renewSpare;
  }
  _changed = {};
  _writing.Request();
}

void SqliteStorage::WaitForWrites() {
  _writing.Wait();
  TakeWritersNotice();
}

void SqliteStorage::WriteRound() {
  Handover handover;
  {
    // The lock covers only the swap, so a frame never waits here for the disk.
    const std::lock_guard lock(_handoverMutex);
    handover = std::exchange(_handover, {});
  }
  for (const Store store : {Store::SaveFile, Store::Preferences, Store::CloudCache}) {
    for (auto& [key, json] : handover.changes[store]) {
      if (json) {
        _disk[store][key] = std::move(*json);
      } else {
        _disk[store].erase(key);
      }
      // The merge comes before the write, so after a failure `_disk` and `_unwritten` still hold
      // the changes for the next try.
      _unwritten[store].insert(key);
      _isWriteDue = true;
    }
  }
  _isSpareDue |= handover.renewSpare;
  if (_fileState == FileState::Erased) return;

  if (std::exchange(_isWriteDue, false)) {
    try {
      WriteChanges();
      _isWriteOwed = false;
    } catch (const std::runtime_error& error) {
      // Opened anew by the next try, since a connection made while the file was read-only stays so.
      _database.reset();
      if (dynamic_cast<const DamagedSave*>(&error)) _fileState = FileState::Damaged;
      _isWriteDue = true;
      // Only the first of several failures in a row is logged and told; a successful write clears
      // the flag.
      if (_isWriteOwed.exchange(true)) return;
      Log(LogLevel::Warning, fmt::format("The save could not be written: {}", error.what()));
      const std::lock_guard lock(_handoverMutex);
      _writersNotice = StorageNotice::WriteFailed;
      return;
    }
  }
  // The state is tested first, so that the spare stays due while there is no save in step with
  // `_disk`.
  if (_fileState == FileState::InStep && std::exchange(_isSpareDue, false)) RenewSpare();
}

void SqliteStorage::WriteChanges() {
  const fs::path file = SaveFileIn(_folder);
  if (!_lock) {
    LockFolder();
    if (fs::exists(file)) {
      // Giving the lock back makes the next try go through this same test, so the save found here
      // is not overwritten.
      _lock.reset();
      throw std::runtime_error("a save has appeared that this run has not read");
    }
  }
  if (_fileState == FileState::Damaged) {
    Log(LogLevel::Warning, fmt::format("The damaged save is kept as {}", files::KeepAside(file).string()));
    // Set before the new file is written, so that a failed write does not lead to a second copy of
    // the damaged one.
    _fileState = FileState::Missing;
  }
  // A file removed during the run is written whole, since the open connection would still lead to
  // the removed one.
  if (_fileState == FileState::Missing || !fs::exists(file)) {
    _database.reset();
    SaveDatabase::WriteWhole(file, _disk);
    _fileState = FileState::InStep;
  } else {
    if (!_database) _database.emplace(file);
    _database->Write(_disk, _unwritten);
  }
  _unwritten = {};
}

void SqliteStorage::RenewSpare() {
  // An absent spare never equals `_disk`, so even empty contents get their first spare.
  if (_spare == _disk) return;
  try {
    SaveDatabase::WriteWhole(SpareFileIn(_folder), _disk);
    _spare = _disk;
  } catch (const std::runtime_error& error) {
    Log(LogLevel::Warning, fmt::format("The spare copy of the save could not be renewed: {}", error.what()));
  }
}

void SqliteStorage::Close() {
  // Values awaiting recovery are not handed over, which keeps them from a renewed spare.
  if (!_isErased && !NeedsRecovery()) {
    _isCommitDue = false;
    _isRoundDue = false;
    HandOver(true);
  }
  WaitForWrites();
}

void SqliteStorage::EraseEverything() {
  // A round still running could otherwise write the files again after they are removed.
  _writing.Wait();
  _database.reset();
  _contents = {};
  _disk = {};
  _changed = {};
  _unwritten = {};
  _spare.reset();
  _unreadable.clear();
  _fileState = FileState::Erased;
  _isErased = true;
  try {
    // The spare goes first: found alone, it would be restored.
    SaveDatabase::Remove(SpareFileIn(_folder));
    SaveDatabase::Remove(SaveFileIn(_folder));
  } catch (const fs::filesystem_error& error) {
    Log(LogLevel::Warning, fmt::format("The save could not be erased: {}", error.what()));
    Tell(StorageNotice::WriteFailed);
  }
}

void SqliteStorage::ReportUnreadable(Store store, std::string_view key) {
  const std::string* json = Find(store, key);
  if (!json || _isErased) return;
  // No copy can help with a value that this very run made, and recovering from it would never end.
  if (_changed[store].contains(key)) throw std::logic_error(fmt::format("\"{}\" is saved as another type", key));
  Log(LogLevel::Warning, fmt::format("The saved value \"{}\" cannot be read", key));
  // The text is kept so that `Recover` can tell whether the spare holds the same bad value.
  _unreadable.push_back({store, std::string(key), *json});
}

void SqliteStorage::Recover() {
  _writing.Wait();
  for (const Unreadable& value : std::exchange(_unreadable, {})) {
    if (_spare) PurgeFromSpare(value);
  }
  // Damaged makes the next write keep the old file aside. A missing file stays missing, as there
  // is nothing to keep.
  if (_fileState == FileState::InStep) _fileState = FileState::Damaged;
  FallBackOnSpare();
}

// A value that is first read late in a run has reached the spare by then. The rest of that copy is still good.
void SqliteStorage::PurgeFromSpare(const Unreadable& value) {
  const auto purge = [&value](auto& table) {
    const auto entry = table.find(value.key);
    if (entry == table.end() || entry->second != value.json) return false;
    table.erase(entry);
    return true;
  };
  auto& earlier = _spareAtLaunch[value.store];
  auto& spare = (*_spare)[value.store];
  purge(earlier);
  if (purge(spare)) spare.insert(earlier.extract(value.key));
}

void SqliteStorage::Tell(StorageNotice notice) {
  // A notice that is still waiting is not queued twice.
  if (std::ranges::find(_notices, notice) == _notices.end()) _notices.push_back(notice);
}

void SqliteStorage::TakeWritersNotice() {
  std::optional<StorageNotice> notice;
  {
    const std::lock_guard lock(_handoverMutex);
    notice = std::exchange(_writersNotice, std::nullopt);
  }
  if (notice) Tell(*notice);
}

std::optional<StorageNotice> SqliteStorage::TakeNotice() {
  TakeWritersNotice();
  if (_notices.empty()) return std::nullopt;
  const StorageNotice notice = _notices.front();
  _notices.pop_front();
  return notice;
}

}  // namespace vesk::platform
