/*
 * Applies the `speed` field to the game's time scale when the `UpdateSpeed` operation is called;
 * setting the field alone changes nothing.
 */
#include "framework/Util/DebugSpeed.h"

#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace vesk {
namespace {

constexpr float kHighestSpeed = 100;
constexpr float kSpeedInsteadOfHigher = 64;

}  // namespace

void DebugSpeed::Describe(Fields& f) {
  f("speed", speed);
  f.Operation("UpdateSpeed", [this] { UpdateSpeed(); });
}

void DebugSpeed::UpdateSpeed() {
  // 100 itself passes and 101 becomes 64. The field is overwritten too, so it shows the speed in
  // force.
  if (speed > kHighestSpeed) speed = kSpeedInsteadOfHigher;
  Time::SetScale(speed);
  LogInfo(Format("デバッグスピード : {0}", speed));
}

}  // namespace vesk
