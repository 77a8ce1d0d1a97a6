/// The engine's log, and the count of faults: errors that the game survives but that no run should have.
#pragma once

#include <string_view>

namespace vesk {

void LogInfo(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

/// Logs an error that fails a test or a scripted run: one that escaped a hook, or a missing text, sprite or sound.
void ReportFault(std::string_view message);

/// Counts a fault whose message has already been logged.
void CountFault();

/// The faults of this process, over all its runs.
int FaultCount();

}  // namespace vesk
