/// The event channels for plain values, and their listeners.
#pragma once

#include <string>

#include "framework/Events/GameEventListenerBase.h"

namespace vesk {

/// The value of a channel that carries no data: `Raise(VOID::_)`.
struct VOID {
  static const VOID _;
};
inline constexpr VOID VOID::_;

class GameEvent_ : public GameEventBase<VOID> {};
class GameEventDouble : public GameEventBase<double> {};
class GameEventFloat : public GameEventBase<float> {};
class GameEventInt : public GameEventBase<int> {};
class GameEventString : public GameEventBase<std::string> {};

class GameEventListener_ : public GameEventListenerBase<VOID, GameEvent_> {};
class GameEventListenerDouble : public GameEventListenerBase<double, GameEventDouble> {};
class GameEventListenerFloat : public GameEventListenerBase<float, GameEventFloat> {};
class GameEventListenerInt : public GameEventListenerBase<int, GameEventInt> {};
class GameEventListenerString : public GameEventListenerBase<std::string, GameEventString> {};

}  // namespace vesk
