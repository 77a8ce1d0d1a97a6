/*
 * Puts the node at a new random offset from its resting place on each frame until the time runs
 * out, then puts it back. The resting place must be known before the first jolt, so both Woke and
 * Shake call Init.
 */
#include "framework/Effects/ShakeObject.h"

#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/Util/RoutineRunner.h"

namespace vesk {

void ShakeObject::Describe(Fields& f) {
  f("ShakeTime", ShakeTime);
  f("ShakePowerMin", ShakePowerMin);
  f("ShakePowerMax", ShakePowerMax);
  f.Operation("Shake", [this] { Shake(); });
}

void ShakeObject::Init() {
  // The flag is true while the resting place has yet to be taken. Without it, a Shake during
  // another would record a displaced position as the base.
  if (!_isInit) return;
  PosBase = GetNode().AnchoredPosition();
  _isInit = false;
}

void ShakeObject::SetShakePower(float power) {
  ShakePowerMin = {-power, -power};
  ShakePowerMax = {power, power};
}

void ShakeObject::Shake() {
  Init();
  RoutineRunner::Instance()->Run(Jolt());
}

Routine ShakeObject::Jolt() {
  // Zero still passes the test, so even a ShakeTime of 0 gives one jolt.
  for (float timer = ShakeTime; timer >= 0;) {
    timer -= Time::Delta();
    const float x = CosmeticRandom().Range(ShakePowerMin.x, ShakePowerMax.x);
    const float y = CosmeticRandom().Range(ShakePowerMin.y, ShakePowerMax.y);
    GetNode().SetAnchoredPosition(PosBase + Vec2{x, y});
    co_await NextFrame{};
  }
  GetNode().SetAnchoredPosition(PosBase);
}

}  // namespace vesk
