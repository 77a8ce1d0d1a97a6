#include "platform/Log.h"

#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <mutex>
#include <utility>

#include "platform/desktop/storage/Files.h"

namespace vesk::platform {
namespace {

constexpr const char* kStandardError = "the standard error";

std::mutex logMutex;
LogSink logSink;

std::string_view NameOf(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: break;
  }
  return "error";
}

bool IsErrorAFile() {
  struct stat status {};
  return fstat(STDERR_FILENO, &status) == 0 && S_ISREG(status.st_mode);
}

/// In a file, a line goes in whole or not at all, so that a full disk leaves no half of one for the next to join. Half
/// a line that an earlier run left at its end goes first.
void WriteToError(const std::string& line) {
  if (!IsErrorAFile()) {
    std::fputs(line.c_str(), stderr);
    return;
  }
  try {
    files::DropTornLine(STDERR_FILENO, kStandardError);
    files::AppendLines(STDERR_FILENO, line, kStandardError);
  } catch (const std::exception&) {
    // There is nowhere left to tell of it.
  }
}

}  // namespace

void Log(LogLevel level, std::string_view message) {
  const std::lock_guard lock(logMutex);
  if (logSink) {
    logSink(level, message);
  } else {
    WriteToError(fmt::format("{}: {}\n", NameOf(level), message));
  }
}

LogSink SetLogSink(LogSink sink) {
  const std::lock_guard lock(logMutex);
  return std::exchange(logSink, std::move(sink));
}

}  // namespace vesk::platform
