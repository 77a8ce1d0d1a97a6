/*
 * Guards a list of callbacks with a mutex; taking them leaves an empty list behind, so a callback
 * that posts as it runs lands in the next batch.
 */
#include "platform/MainThread.h"

#include <utility>

namespace vesk::platform {

void MainThread::Post(Callback callback) {
  const std::lock_guard lock(_mutex);
  _posted.push_back(std::move(callback));
}

std::vector<MainThread::Callback> MainThread::TakePosted() {
  const std::lock_guard lock(_mutex);
  return std::exchange(_posted, {});
}

}  // namespace vesk::platform
