/*
 * Wraps a plain function in a routine that waits first, and runs it on this component.
 */
#include "framework/Util/RoutineRunner.h"

namespace vesk::QZ::Util {
namespace {

// Takes `action` by value, because the routine outlives the call that started it and a reference
// would dangle.
Routine CallAfterSeconds(std::function<void()> action, float seconds) {
  co_await Seconds{seconds};
  action();
}

Routine CallAfterFrames(std::function<void()> action, int frames) {
  // With 2, `action` runs two frames later; nought or less skips the loop.
  for (int waited = 0; waited < frames; ++waited) co_await NextFrame{};
  action();
}

}  // namespace

RoutineHandle RoutineRunner::WaitRun(std::function<void()> action, float seconds) {
  return Run(CallAfterSeconds(std::move(action), seconds));
}

RoutineHandle RoutineRunner::WaitRunFrame(std::function<void()> action, int frames) {
  return Run(CallAfterFrames(std::move(action), frames));
}

}  // namespace vesk::QZ::Util
