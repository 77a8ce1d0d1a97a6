/// Keeps other processes out of a folder for as long as it lives. The lock is on the folder itself, so it creates no
/// file, and the system releases it when the process dies.
#pragma once

#include <filesystem>

namespace vesk::platform {

class FolderLock {
 public:
  enum class IfTaken { Wait, GiveUp };

  /// Creates the folder when it is missing; throws `std::filesystem::filesystem_error` when that fails.
  FolderLock(const std::filesystem::path& folder, IfTaken ifTaken);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  bool IsHeld() const { return _isHeld; }

 private:
  int _descriptor = -1;
  bool _isHeld = false;
};

}  // namespace vesk::platform
