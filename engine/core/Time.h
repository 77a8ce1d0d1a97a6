/// The frame clock, in seconds. "Real" values ignore the time scale.
#pragma once

#include <cstdint>

#include "engine/core/PerRun.h"

namespace vesk {

class Time {
 public:
  static constexpr float kLongestFrame = 1.0F / 3;
  static constexpr float kFixedStep = 0.02F;

  /// The length of this frame.
  static float Delta() { return State()._delta; }
  static float RealDelta() { return State()._realDelta; }

  /// Since the run began, at the start of this frame.
  static double Now() { return State()._now; }
  static double RealNow() { return State()._realNow; }

  static std::int64_t Frame() { return State()._frame; }

  /// A new scale holds from the next frame on.
  static float Scale() { return State()._scale; }
  static void SetScale(float scale) { State()._scale = scale > 0 ? scale : 0; }

 private:
  friend class Engine;

  static Time& State() { return PerRun<Time>(); }

  static void BeginFrame(float elapsed);
  static bool TakeFixedStep();

  float _scale = 1;
  float _delta = 0;
  float _realDelta = 0;
  double _now = 0;
  double _realNow = 0;
  double _fixedNow = 0;
  std::int64_t _frame = 0;
};

}  // namespace vesk
