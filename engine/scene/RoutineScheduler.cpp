#include "engine/scene/RoutineScheduler.h"

#include "engine/core/Prefetch.h"
#include "engine/core/Time.h"
#include "engine/scene/Guard.h"

namespace vesk {
namespace {

/// Frame times are floats, so thirty sixtieths may sum to a hair under a half.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

RunningRoutine::RunningRoutine(Component& owner, Routine routine)
    : _owner(owner), _epoch(owner._routineEpoch), _routine(std::move(routine)) {}

bool RunningRoutine::IsAlive() const {
  return !_stopped && _owner && _owner->_routineEpoch == _epoch && _routine.HasItsObjects();
}

void RunningRoutine::Resume() {
  const Routine::promise_type* waiting = nullptr;
  Guard(&_owner->GetNode(), [&] { waiting = _routine.Resume(); });
  if (!waiting) return Stop();

  _wait = waiting->wait;
  _waitFrame = Time::Frame();
  _wakeTime = (_wait == Routine::WaitKind::RealSeconds ? Time::RealNow() : Time::Now()) + waiting->seconds;
}

bool RunningRoutine::IsDueInFrame() const {
  if (_waitFrame == Time::Frame()) return false;
  switch (_wait) {
    case Routine::WaitKind::Seconds: return Time::Now() + kTimeTolerance >= _wakeTime;
    case Routine::WaitKind::RealSeconds: return Time::RealNow() + kTimeTolerance >= _wakeTime;
    default: return _wait == Routine::WaitKind::NextFrame;
  }
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  const auto running = std::make_shared<RunningRoutine>(owner, std::move(routine));
  _routines.push_back(running);
  running->Resume();
  return RoutineHandle(running);
}

void RunningRoutine::PrefetchOwnerAndFrame() const {
  _owner.Prefetch();
  Prefetch(_routine.Frame());
}

void RoutineScheduler::ResumeWhere(bool (RunningRoutine::*isDue)() const) {
  // A crowd's routines, their owners and their frames lie all over the heap: those a few places ahead are asked for.
  constexpr std::size_t kRoutinesAhead = 8;
  constexpr std::size_t kOwnersAhead = 3;
  // By index, and only those already here: a routine may start others.
  for (std::size_t i = 0, count = _routines.size(); i < count; ++i) {
    if (i + kRoutinesAhead < count) Prefetch(_routines[i + kRoutinesAhead].get(), sizeof(RunningRoutine));
    if (i + kOwnersAhead < count) _routines[i + kOwnersAhead]->PrefetchOwnerAndFrame();
    RunningRoutine& routine = *_routines[i];
    if ((routine.*isDue)() && routine.IsAlive()) routine.Resume();
  }
  std::erase_if(_routines, [](const auto& routine) { return !routine->IsAlive(); });
}

}  // namespace vesk
