/*
 * Checks that a log file reached through the standard error keeps only whole lines, whether the
 * broken one comes from an earlier run or from a full disk.
 */
#include "platform/Log.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/desktop/storage/Files.h"
#include "tests/support/FileSizeLimit.h"
#include "tools/support/TempFolder.h"

namespace vesk::platform {
namespace {

/// Sends the standard error to the end of a file, as `2>>FILE` does, while it lasts.
class ErrorToFile {
 public:
  explicit ErrorToFile(const std::filesystem::path& file) : _saved(dup(STDERR_FILENO)) {
    // O_APPEND puts each write at the file's current end, so no gap is left once a broken line has
    // been cut off.
    const int descriptor = open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    dup2(descriptor, STDERR_FILENO);
    close(descriptor);
  }
  // A copy would restore and close the same saved descriptor a second time.
  ErrorToFile(const ErrorToFile&) = delete;
  ErrorToFile& operator=(const ErrorToFile&) = delete;
  ~ErrorToFile() {
    dup2(_saved, STDERR_FILENO);
    close(_saved);
  }

 private:
  int _saved;
};

TEST(LogTest, AFileThatTheLogGoesToHoldsOnlyWholeLinesThroughAFullDiskAndAnEarlierRunsFault) {
  TempFolder folder;
  const std::filesystem::path file = folder.Path() / "game.log";
  folder.Write("game.log", "info: a line that an earlier run had no room to end");
  {
    const ErrorToFile error(file);
    Log(LogLevel::Info, "the first");
    {
      // Too little room for the warning, whose beginning must be gone again afterwards.
      const FileSizeLimit full(file_size(file) + 10);
      Log(LogLevel::Warning, "one that the disk has no room for");
    }
    Log(LogLevel::Error, "the last");
  }
  EXPECT_EQ(files::Read(file), "info: the first\nerror: the last\n");
}

}  // namespace
}  // namespace vesk::platform
