#include "platform/Log.h"

#include <fmt/core.h>

#include <cstdio>
#include <mutex>
#include <utility>

namespace vesk::platform {
namespace {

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

}  // namespace

void Log(LogLevel level, std::string_view message) {
  const std::lock_guard lock(logMutex);
  if (logSink) {
    logSink(level, message);
  } else {
    std::fputs(fmt::format("{}: {}\n", NameOf(level), message).c_str(), stderr);
  }
}

LogSink SetLogSink(LogSink sink) {
  const std::lock_guard lock(logMutex);
  return std::exchange(logSink, std::move(sink));
}

}  // namespace vesk::platform
