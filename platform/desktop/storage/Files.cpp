#include "platform/desktop/storage/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <fstream>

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
  if (!out) Fail("cannot write", file);
  Publish(file);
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
