/// The component to `Run` a routine on when it must go on after its starter is hidden. It ends with its scene.
#pragma once

#include <functional>

#include "framework/Architecture/SingletonBehaviour.h"

namespace vesk::QZ::Util {

class RoutineRunner : public SingletonBehaviour<RoutineRunner> {
 public:
  /// `action` may outlive the caller, so it holds what can be destroyed by `Ref`.
  RoutineHandle WaitRun(std::function<void()> action, float seconds);
  /// With no frames to wait, `action` runs inside the call.
  RoutineHandle WaitRunFrame(std::function<void()> action, int frames);
};

}  // namespace vesk::QZ::Util

namespace vesk {

using QZ::Util::RoutineRunner;

}  // namespace vesk
