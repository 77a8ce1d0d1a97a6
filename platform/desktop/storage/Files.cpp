#include "platform/desktop/storage/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <tuple>

namespace vesk::platform::files {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const char* what, const fs::path& path) {
  throw fs::filesystem_error(what, path, std::error_code(errno, std::generic_category()));
}

void Sync(const fs::path& path) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) Fail("cannot open", path);
  const bool synced = fsync(descriptor) == 0;
  close(descriptor);
  if (!synced) Fail("cannot sync", path);
}

/// An open file, closed when it goes.
class Opened {
 public:
  Opened(const fs::path& file, int flags) : _descriptor(open(file.c_str(), flags | O_CLOEXEC, 0666)) {}
  Opened(const Opened&) = delete;
  Opened& operator=(const Opened&) = delete;
  ~Opened() {
    if (_descriptor >= 0) close(_descriptor);
  }
  int Descriptor() const { return _descriptor; }

 private:
  int _descriptor;
};

struct stat StatusOf(int descriptor, const fs::path& name) {
  struct stat status {};
  if (fstat(descriptor, &status) != 0) Fail("cannot examine", name);
  return status;
}

/// Where the next write lands, which for a file opened to append is its end.
off_t WritingPlace(int descriptor, const fs::path& name) {
  const off_t size = StatusOf(descriptor, name).st_size;
  const int flags = fcntl(descriptor, F_GETFL);
  const off_t place = flags >= 0 && (flags & O_APPEND) == 0 ? lseek(descriptor, 0, SEEK_CUR) : -1;
  return place >= 0 ? place : size;
}

/// A device or a pipe cannot be cut, and holds nothing to cut. A descriptor that does not append is moved back too, or
/// its next write would leave a gap.
void CutAt(int descriptor, off_t size) {
  if (ftruncate(descriptor, size) == 0) std::ignore = lseek(descriptor, size, SEEK_SET);
}

/// The size up to and with the last newline of the first `size` bytes.
off_t WholeLinesIn(int descriptor, off_t size, const fs::path& name) {
  constexpr off_t kStride = 4096;
  for (off_t end = size; end > 0;) {
    const off_t begin = std::max<off_t>(end - kStride, 0);
    std::string bytes(static_cast<std::size_t>(end - begin), '\0');
    if (pread(descriptor, bytes.data(), bytes.size(), begin) != std::ssize(bytes)) Fail("cannot read", name);
    const std::size_t newline = bytes.rfind('\n');
    if (newline != std::string::npos) return begin + static_cast<off_t>(newline) + 1;
    end = begin;
  }
  return 0;
}

}  // namespace

std::optional<std::string> Read(const fs::path& file) {
  if (!fs::exists(file)) return std::nullopt;
  std::string bytes(fs::file_size(file), '\0');
  std::ifstream in(file, std::ios::binary);
  if (!in.read(bytes.data(), std::ssize(bytes))) Fail("cannot read", file);
  return bytes;
}

fs::path DraftOf(const fs::path& file) { return fs::path(file) += ".new"; }

void Publish(const fs::path& file) {
  Sync(DraftOf(file));
  fs::rename(DraftOf(file), file);
  Sync(fs::absolute(file).parent_path());
}

void WriteWhole(const fs::path& file, std::string_view bytes) {
  std::ofstream out(DraftOf(file), std::ios::binary);
  out.write(bytes.data(), std::ssize(bytes));
  out.close();
  if (!out) {
    const int error = errno;
    // What a full disk let through of it is of no use to anyone.
    std::error_code ignored;
    fs::remove(DraftOf(file), ignored);
    errno = error;
    Fail("cannot write", file);
  }
  Publish(file);
}

void AppendLines(const fs::path& file, std::string_view lines) {
  const Opened opened(file, O_WRONLY | O_APPEND | O_CREAT);
  if (opened.Descriptor() < 0) Fail("cannot open", file);
  AppendLines(opened.Descriptor(), lines, file);
}

void AppendLines(int descriptor, std::string_view lines, const fs::path& name) {
  const off_t start = WritingPlace(descriptor, name);
  while (!lines.empty()) {
    const ssize_t written = write(descriptor, lines.data(), lines.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) {
      const int error = errno;
      CutAt(descriptor, start);
      errno = error;
      Fail("cannot write", name);
    }
    lines.remove_prefix(static_cast<std::size_t>(written));
  }
}

std::uintmax_t DropTornLine(const fs::path& file) {
  const Opened opened(file, O_WRONLY);
  if (opened.Descriptor() < 0 && errno == ENOENT) return 0;
  if (opened.Descriptor() < 0) Fail("cannot open", file);
  DropTornLine(opened.Descriptor(), file);
  return static_cast<std::uintmax_t>(StatusOf(opened.Descriptor(), file).st_size);
}

void DropTornLine(int descriptor, const fs::path& name) {
  const struct stat status = StatusOf(descriptor, name);
  const off_t size = status.st_size;
  if (!S_ISREG(status.st_mode) || size == 0) return;
  // Read through a descriptor of its own, since one that appends, as a redirection of the standard error does, may
  // have been opened only to write.
  const Opened reader(fs::path("/proc/self/fd") / std::to_string(descriptor), O_RDONLY);
  if (reader.Descriptor() < 0) Fail("cannot read", name);
  const off_t whole = WholeLinesIn(reader.Descriptor(), size, name);
  if (whole == size) return;
  if (ftruncate(descriptor, whole) != 0) Fail("cannot cut", name);
  std::ignore = lseek(descriptor, whole, SEEK_SET);
}

fs::path KeepAside(const fs::path& file) {
  for (int number = 1;; ++number) {
    const fs::path aside = fs::path(file) += fmt::format(".damaged-{}", number);
    if (fs::exists(aside)) continue;
    WriteWhole(aside, Read(file).value_or(""));
    return aside;
  }
}

}  // namespace vesk::platform::files
