/// Keeps the running routines and resumes each, in the order started, when its wait is over.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace vesk {

class RunningRoutine {
 public:
  RunningRoutine(Component& owner, Routine routine);

  bool IsAlive() const;
  void Stop() { _stopped = true; }
  void Resume();
  /// Asks for the memory of its owner and of its routine, which a pass reads next.
  void PrefetchOwnerAndFrame() const;

  bool IsDueInFrame() const;
  bool IsDueAtEndOfFrame() const { return _wait == Routine::WaitKind::EndOfFrame; }

 private:
  Ref<Component> _owner;
  unsigned _epoch;
  Routine _routine;
  bool _stopped = false;

  Routine::WaitKind _wait = Routine::WaitKind::NextFrame;
  std::int64_t _waitFrame = 0;
  double _wakeTime = 0;
};

class RoutineScheduler {
 public:
  RoutineHandle Start(Component& owner, Routine routine);

  void ResumeInFrame() { ResumeWhere(&RunningRoutine::IsDueInFrame); }
  void ResumeAtEndOfFrame() { ResumeWhere(&RunningRoutine::IsDueAtEndOfFrame); }

 private:
  void ResumeWhere(bool (RunningRoutine::*isDue)() const);

  std::vector<std::shared_ptr<RunningRoutine>> _routines;
};

}  // namespace vesk
