/// The window in which the one-time pack is offered: it opens once, when the pack is first shown, and never again.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Signal.h"

namespace vesk {

class OneTimePackTime {
 public:
  static constexpr char kSaveKey[] = "OneTimePackTime";

  /// Opens the window, unless it has been opened before.
  static void Activate();

  /// Now is within the window. The first call of a run reads the window from the save.
  static bool IsActive();
  /// The window has been opened at some time, as far as this run has read.
  static bool IsAlreadyInited();
  /// The window has been opened and is over. False until the first read of a run.
  static bool IsTimeOver();
  static DateTime EndTime() { return State().endTime; }
  /// From what this run has read; it reads nothing itself.
  static TimeSpan RemainingTime();

  /// Raised when the window opens.
  static Signal<>& OnActivated() { return State().onActivated; }

 private:
  struct Window {
    DateTime endTime = DateTime::MinValue();
    bool isInited = false;
    Signal<> onActivated;
  };
  static Window& State();
  static void ReadOnce();
};

}  // namespace vesk
