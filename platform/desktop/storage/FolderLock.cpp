/*
 * Opens a folder and takes an exclusive `flock` on its descriptor, which holds until the
 * destructor closes it.
 */
#include "platform/desktop/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vesk::platform {

FolderLock::FolderLock(const std::filesystem::path& folder, IfTaken ifTaken) {
  std::filesystem::create_directories(folder);
  _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (_descriptor < 0) {
    throw std::filesystem::filesystem_error("cannot open", folder, std::error_code(errno, std::generic_category()));
  }
  // With GiveUp, a lock held elsewhere makes `flock` fail at once, which leaves `_isHeld` false.
  _isHeld = flock(_descriptor, ifTaken == IfTaken::Wait ? LOCK_EX : LOCK_EX | LOCK_NB) == 0;
}

FolderLock::~FolderLock() { close(_descriptor); }

}  // namespace vesk::platform
