/*
 * Adds each frame's clamped length to the clocks and lets fixed steps catch up with scaled time.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace vesk {

void Time::BeginFrame(float elapsed) {
  Time& time = State();
  time._realDelta = std::clamp(elapsed, 0.0F, kLongestFrame);
  time._delta = time._realDelta * time._scale;
  time._realNow += time._realDelta;
  time._now += time._delta;
  ++time._frame;
}

bool Time::TakeFixedStep() {
  Time& time = State();
  // At 0.05 s of scaled time two steps fit; the rest waits.
  if (time._fixedNow + kFixedStep > time._now) return false;
  time._fixedNow += kFixedStep;
  return true;
}

}  // namespace vesk
