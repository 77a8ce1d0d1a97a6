/*
 * Turns changes of a component's state into hook calls, and starts and stops its routines.
 * Enabling, destroying and a change of the node's activity all end in `Refresh`, which compares
 * what should run with `_running` and acts only on a difference.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Guard.h"
#include "engine/scene/Node.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/World.h"

namespace vesk {

void RoutineHandle::Stop() {
  if (const auto routine = _routine.lock()) routine->Stop();
}

bool RoutineHandle::IsRunning() const {
  const auto routine = _routine.lock();
  return routine && routine->IsAlive();
}

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  Refresh();
}

void Component::Destroy() {
  if (_destroying) return;
  _destroying = true;
  StopRoutines();
  World::Get().Doom(*this);
  Refresh();
}

bool Component::IsDestroying() const { return _destroying || _node->IsDestroying(); }

RoutineHandle Component::Run(Routine routine) {
  if (!_node->IsActiveInTree() || _destroying) return {};
  return PerRun<RoutineScheduler>().Start(*this, std::move(routine));
}

void Component::Resume(StepKind kind) {
  // A step that is not paused needs nothing. One resumed while the component is not running is
  // listed later, when `Refresh` enlists it.
  if (!(_unusedSteps & kind)) return;
  _unusedSteps &= ~kind;
  if (_running) World::Get().Enlist(*this);
}

void Component::Refresh() {
  // Any hook may change the state again, so each test reads it afresh.
  if (!_awake && _node->IsActiveInTree() && !_destroying) {
    _awake = true;
    Guard(_node, [this] { Woke(); });
  }

  const bool shouldRun = _awake && _enabled && _node->IsActiveInTree() && !_destroying;
  if (shouldRun == _running) return;
  // Set before the hook: one that calls `SetEnabled` comes back into `Refresh`, which must find
  // the state current.
  _running = shouldRun;
  if (shouldRun) {
    World::Get().Enlist(*this);
    Guard(_node, [this] { Enabled(); });
  } else {
    Guard(_node, [this] { Disabled(); });
  }
}

}  // namespace vesk
