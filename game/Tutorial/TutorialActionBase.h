/// One step of a tutorial sequence: it starts when the sequence reaches it and ends when the bus raises its event.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace vesk {

class TutorialFunctionBase;

class TutorialActionBase : public Component {
 public:
  void Describe(Fields& f) override;

  /// Starts the step; `onEnd` is called once it has ended.
  void Execute(std::function<void()> onEnd);
  /// Ends the step: stops listening, runs the end hooks and undoes what the step did to the screen.
  void End();
  /// What gives the lock its colour back when the step starts.
  void SetLock(std::function<void()> action) { _lock = std::move(action); }

  bool IsRunning() const { return _isRunning; }
  /// The controls that the step lifts above the lock, which a player is to tap.
  virtual std::vector<Ref<Node>> LiftedTargets() const { return {}; }
  /// Whether one of those can be tapped now. A step without one can never be done by the player.
  bool HasUsableTarget() const;

  /// Empty: the step never ends by itself.
  std::string EventKey;
  std::vector<Ref<TutorialFunctionBase>> ReadyFunction;
  std::vector<Ref<TutorialFunctionBase>> EndFunction;
  /// Seconds of game time before the step starts.
  float Delay = 0;

 protected:
  virtual void _Lock();
  virtual void _Execute() = 0;
  virtual void _End() = 0;

 private:
  void HandleEvent() { End(); }

  std::function<void()> _onEnd;
  std::function<void()> _lock;
  HandlerId _listener = HandlerId::None;
  bool _isRunning = false;
};

}  // namespace vesk
