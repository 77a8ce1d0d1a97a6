/// The run-wide hub on which battles and features announce what happened, and on which a save is announced.
#pragma once

#include "engine/core/PerRun.h"
#include "engine/core/Signal.h"
#include "framework/Events/EventKind.h"
#include "framework/Events/GameEvent.h"

namespace vesk {

class GameEvents {
 public:
  static Signal<const GameDTO&>& OnGameStarted() { return PerRun<GameEvents>()._onGameStarted; }
  static Signal<const GameDTO&>& OnGameCompleted() { return PerRun<GameEvents>()._onGameCompleted; }
  static Signal<const GameDTO&>& OnGameOver() { return PerRun<GameEvents>()._onGameOver; }
  static Signal<const GameDTO&>& OnGameRetry() { return PerRun<GameEvents>()._onGameRetry; }
  static Signal<const GameDTO&>& OnGameRevive() { return PerRun<GameEvents>()._onGameRevive; }

  /// Raise a `Clone` of a record that you keep: a handler may make you rename it while others still wait.
  static Signal<const GameEvent&>& OnEvent() { return PerRun<GameEvents>()._onEvent; }

  /// Says that something has been saved, so that the cloud copy is pushed. Raising it saves no model.
  static Signal<>& OnSave() { return PerRun<GameEvents>()._onSave; }

 private:
  Signal<const GameDTO&> _onGameStarted;
  Signal<const GameDTO&> _onGameCompleted;
  Signal<const GameDTO&> _onGameOver;
  Signal<const GameDTO&> _onGameRetry;
  Signal<const GameDTO&> _onGameRevive;
  Signal<const GameEvent&> _onEvent;
  Signal<> _onSave;
};

}  // namespace vesk
