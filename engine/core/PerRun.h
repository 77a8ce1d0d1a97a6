/// The one home of class-wide state: hubs, caches and tuning live here, and are dropped when the run ends.
#pragma once

namespace vesk {
namespace detail {

void AtRunEnd(void (*reset)());

}  // namespace detail

/// The run's one `T`, made on first use. Give each piece of state a type of its own.
template <class T>
T& PerRun() {
  static T* state = nullptr;
  if (!state) [[unlikely]] {
    state = new T();
    detail::AtRunEnd([] {
      delete state;
      state = nullptr;
    });
  }
  return *state;
}

/// Drops all state, newest first, so that the next run starts as a new process would.
void EndRun();

}  // namespace vesk
