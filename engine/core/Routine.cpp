/*
 * Runs nested routines from the outside in, so that the innermost unfinished one goes on first.
 */
#include "engine/core/Routine.h"

namespace vesk {

const Routine::promise_type* Routine::Resume() {
  while (!IsDone()) {
    promise_type& promise = _handle.promise();
    if (const promise_type* waiting = promise.inner.Resume()) return waiting;
    // Frees the ended routine's frame before its caller goes on.
    promise.inner = {};

    _handle.resume();
    if (promise.error) std::rethrow_exception(promise.error);
    // A wait for another routine loops instead, which starts that one at once.
    if (!IsDone() && promise.wait != WaitKind::Routine) return &promise;
  }
  return nullptr;
}

bool Routine::HasItsObjects() const {
  if (!_handle) return true;
  const promise_type& promise = _handle.promise();
  return (!promise.isMethod || promise.object.IsAlive()) && promise.inner.HasItsObjects();
}

}  // namespace vesk
