/// The process's log: one line a message on standard error. Any thread may write to it.
#pragma once

#include <functional>
#include <string_view>

namespace vesk::platform {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

void Log(LogLevel level, std::string_view message);

/// Sends messages to `sink` in place of standard error (an empty one restores that). Returns the sink it replaces.
LogSink SetLogSink(LogSink sink);

}  // namespace vesk::platform
