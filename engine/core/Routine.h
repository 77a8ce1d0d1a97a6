/// A coroutine that the engine resumes between frames. `Component::Run` starts one.
///
///     Routine Door::Swing(float seconds) {  // arguments by value, and never a capturing lambda
///       co_await Seconds{seconds};
///       co_await Creak();                   // another routine, to its end
///     }
#pragma once

#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

namespace vesk {

struct NextFrame {};

/// After this frame's drawing; from there, after the next frame's.
struct EndOfFrame {};

/// Scaled time. Even a wait of 0 lasts until the next frame.
struct Seconds {
  double value;
};

struct RealSeconds {
  double value;
};

class [[nodiscard]] Routine {
 public:
  enum class WaitKind { NextFrame, EndOfFrame, Seconds, RealSeconds, Routine };
  struct promise_type;

  Routine() = default;
  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(_handle, other._handle);
    return *this;
  }
  ~Routine() {
    if (_handle) _handle.destroy();
  }

  bool IsDone() const { return !_handle || _handle.done(); }

  /// Runs up to the next wait and returns the promise that holds it; null when the routine has ended.
  /// An error that escapes the routine is thrown from here.
  const promise_type* Resume();

  /// False once an object of which this routine, or one that it waits for, is a method has been destroyed.
  bool HasItsObjects() const;
  /// Where the routine keeps its state, for a pass to ask for ahead. Null once it is done with.
  const void* Frame() const { return _handle ? _handle.address() : nullptr; }

 private:
  explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

  std::coroutine_handle<promise_type> _handle;
};

struct Routine::promise_type {
  promise_type() = default;

  /// A method's first argument is its object. Watching that makes it safe to run the routine on another component.
  template <class Self, class... Rest>
  requires std::is_base_of_v<Object, std::remove_cvref_t<Self>>
  explicit promise_type(Self& self, Rest&...) : isMethod(true), object(self.GetLifeline()) {}

  Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { error = std::current_exception(); }

  std::suspend_always await_transform(NextFrame) { return Wait(WaitKind::NextFrame); }
  std::suspend_always await_transform(EndOfFrame) { return Wait(WaitKind::EndOfFrame); }
  std::suspend_always await_transform(Seconds time) { return Wait(WaitKind::Seconds, time.value); }
  std::suspend_always await_transform(RealSeconds time) { return Wait(WaitKind::RealSeconds, time.value); }
  std::suspend_always await_transform(Routine&& routine) {
    inner = std::move(routine);
    return Wait(WaitKind::Routine);
  }

  std::suspend_always Wait(WaitKind kind, double duration = 0) {
    wait = kind;
    seconds = duration;
    return {};
  }

  bool isMethod = false;
  Lifeline object;
  WaitKind wait = WaitKind::NextFrame;
  double seconds = 0;
  Routine inner;
  std::exception_ptr error;
};

}  // namespace vesk
