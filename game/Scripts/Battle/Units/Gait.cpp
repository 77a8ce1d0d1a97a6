#include "game/Scripts/Battle/Units/Gait.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/motion/Animator.h"

namespace vesk {
namespace {

constexpr std::string_view kWalk = "Walk";
constexpr std::string_view kIdle = "Idle";
/// Slower than this, a unit is only settling at its distance.
constexpr float kSlowestWalk = 0.05F;

}  // namespace

void Gait::Describe(Fields& f) {
  f("animator", _animator);
  f("clipSpeed", _clipSpeed);
  f.Check(_clipSpeed > 0, "clipSpeed must be above 0");
}

void Gait::Walk(float distance) {
  if (distance <= kSlowestWalk * Time::Delta() || Time::Delta() == 0) return;
  Tell();
  _animator->SetSpeed(distance / Time::Delta() / _clipSpeed);
  _animator->Play(kWalk);
}

void Gait::Freeze() {
  Tell();
  _animator->SetSpeed(0);
}

void Gait::Tell() {
  _isTold = true;
  ResumeLateStep();
}

void Gait::LateStep() {
  if (std::exchange(_isTold, false)) return;
  const bool isWalking = _animator->StateName() == kWalk;
  if (isWalking || _animator->Speed() == 0) _animator->SetSpeed(1);
  if (isWalking) _animator->Play(kIdle);
  // Only this walks it or stops it, so a unit that stands now stands until told: most of a crowd at a front.
  PauseLateStep();
}

}  // namespace vesk
