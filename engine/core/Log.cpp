/*
 * Passes messages to the platform's log at three levels, and keeps a fault count that nothing here
 * resets.
 */
#include "engine/core/Log.h"

#include "platform/Log.h"

namespace vesk {
namespace {

// Not guarded by a lock, so faults must not be counted from two threads at once.
int faultCount = 0;

}  // namespace

void LogInfo(std::string_view message) { platform::Log(platform::LogLevel::Info, message); }
void LogWarning(std::string_view message) { platform::Log(platform::LogLevel::Warning, message); }
void LogError(std::string_view message) { platform::Log(platform::LogLevel::Error, message); }

void ReportFault(std::string_view message) {
  LogError(message);
  CountFault();
}

void CountFault() { ++faultCount; }
int FaultCount() { return faultCount; }

}  // namespace vesk
