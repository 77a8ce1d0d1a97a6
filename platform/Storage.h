/// Everything that the game keeps on the device, as JSON texts under keys. Reads and writes work on memory;
/// `Commit` puts all changes on disk together or not at all.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vesk::platform {

/// The three independent sets of keys that the storage holds.
enum class Store { SaveFile, Preferences, CloudCache };

/// Something that happened to the save, of which the player must be told.
enum class StorageNotice { RestoredFromSpare, StartedFresh, WriteFailed };

/// The storage cannot be used at all; the message is written for the player.
class StorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Storage {
 public:
  virtual ~Storage() = default;

  /// Null when the key is absent. The text is valid until the key next changes.
  virtual const std::string* Find(Store store, std::string_view key) const = 0;
  virtual std::vector<std::string> Keys(Store store) const = 0;
  virtual void Set(Store store, std::string_view key, std::string json) = 0;
  virtual void Erase(Store store, std::string_view key) = 0;

  /// Ends a frame. Does no I/O unless a value changed, or one was saved while an earlier commit is still owed. The
  /// disk may be written after the call, but each frame's changes reach it whole or not at all.
  virtual void Commit() = 0;
  /// Returns once all that was committed is on disk, or has failed. For runs whose frames take no real time.
  virtual void WaitForWrites() = 0;
  /// Ends a run in good order: commits, keeps the result as the spare copy, and waits for the disk.
  virtual void Close() = 0;
  /// Makes the next launch a fresh install. Nothing that this run writes afterwards reaches the disk.
  virtual void EraseEverything() = 0;

  /// Says that a value cannot be read as its type. Nothing more is committed until `Recover`.
  virtual void ReportUnreadable(Store store, std::string_view key) = 0;
  virtual bool NeedsRecovery() const = 0;
  /// Replaces every value by the spare copy's, so the game must be started anew around this call.
  virtual void Recover() = 0;
  /// Whether this run's values are the spare copy's, or a fresh start's, in place of a save that could not be read.
  virtual bool HasFallenBack() const = 0;

  /// The oldest notice that has not been taken yet.
  virtual std::optional<StorageNotice> TakeNotice() = 0;
};

}  // namespace vesk::platform
