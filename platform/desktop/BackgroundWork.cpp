/*
 * Runs the round on one thread, steered by two flags under a mutex. One condition variable wakes
 * both the thread and those who wait.
 */
#include "platform/desktop/BackgroundWork.h"

namespace vesk::platform {

BackgroundWork::BackgroundWork(std::function<void()> round)
    : _round(std::move(round)), _thread([this](const std::stop_token& stop) { Serve(stop); }) {}

BackgroundWork::~BackgroundWork() {
  Wait();
  _thread.request_stop();
  _changed.notify_all();
}

void BackgroundWork::Request() {
  {
    const std::lock_guard lock(_mutex);
    _isRequested = true;
  }
  _changed.notify_all();
}

void BackgroundWork::Wait() {
  std::unique_lock lock(_mutex);
  _changed.wait(lock, [this] { return !_isRequested && !_isBusy; });
}

void BackgroundWork::Serve(const std::stop_token& stop) {
  std::unique_lock lock(_mutex);
  while (_changed.wait(lock, stop, [this] { return _isRequested; })) {
    // Cleared before the round, so that a request made during it brings another. Both flags change
    // under one lock, so Wait cannot slip in between.
    _isRequested = false;
    _isBusy = true;
    lock.unlock();
    _round();
    lock.lock();
    _isBusy = false;
    _changed.notify_all();
  }
}

}  // namespace vesk::platform
