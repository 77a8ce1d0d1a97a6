/// A piece of behaviour on a node. Subclasses override the hooks that they need; the engine calls them.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace vesk {

class Fields;
class Node;
class RunningRoutine;
class Visual;

/// Lets the starter of a routine stop it. Dropping the handle does not.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : _routine(std::move(routine)) {}

  /// A routine that stops itself runs on to its next wait.
  void Stop();
  bool IsRunning() const;

 private:
  std::weak_ptr<RunningRoutine> _routine;
};

/// A constructor only sets defaults: a scene is built long before it is shown, and may never be.
class Component : public Object {
 public:
  /// Names the fields that content may set, and the operations that it may call.
  virtual void Describe(Fields&) {}

  /// Spares drawing a `dynamic_cast` of every component in every frame.
  virtual Visual* AsVisual() { return nullptr; }

  Node& GetNode() const { return *_node; }

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);

  /// Between `Enabled` and `Disabled`.
  bool IsActiveAndEnabled() const { return _running; }

  /// Disables this component now and removes it from its node at the end of the frame.
  void Destroy();
  /// True once this component, its node or an ancestor has been told to go.
  bool IsDestroying() const;

  /// Runs `routine` up to its first wait. It ends when the node is deactivated or this component is destroyed;
  /// on an inactive node it does not start.
  RoutineHandle Run(Routine routine);
  void StopRoutines() { ++_routineEpoch; }

 protected:
  /// Leaves the list of `Step` until `ResumeStep`: a crowd of components that have nothing to do for a while then
  /// costs nothing. One resumed during the steps takes its first step in the next frame.
  void PauseStep() { _unusedSteps |= kStep; }
  void ResumeStep() { Resume(kStep); }
  /// The same for `LateStep`. One resumed before the late steps takes its first in the same frame.
  void PauseLateStep() { _unusedSteps |= kLateStep; }
  void ResumeLateStep() { Resume(kLateStep); }

 private:
  friend class Node;
  friend class RunningRoutine;
  friend class World;

  /// When the node is first active, enabled or not. All fields are wired by then.
  virtual void Woke() {}
  virtual void Enabled() {}
  /// Once, just before the first step.
  virtual void Started() {}
  virtual void Disabled() {}
  /// At the end of the frame, if it ever woke. Handles to it are still good.
  virtual void Destroyed() {}

  // A component that does not override a step is called once, says so, and is dropped from that step's list.
  virtual void FixedStep() { _unusedSteps |= kFixedStep; }
  virtual void Step() { _unusedSteps |= kStep; }
  virtual void LateStep() { _unusedSteps |= kLateStep; }

  virtual void Paused(bool /*paused*/) {}
  virtual void Focused(bool /*focused*/) {}
  virtual void Quitting() {}

  enum StepKind : std::uint8_t { kFixedStep = 1, kStep = 2, kLateStep = 4 };

  /// Calls the hooks that are due after a change to this component or its node.
  void Refresh();
  void Resume(StepKind kind);

  Node* _node = nullptr;
  unsigned _routineEpoch = 0;
  std::uint8_t _unusedSteps = 0;
  std::uint8_t _listedSteps = 0;
  bool _enabled = true;
  bool _awake = false;
  bool _running = false;
  bool _started = false;
  bool _destroying = false;
  bool _destroyed = false;
};

}  // namespace vesk
