/// One kind of work, done on a thread of its own so that a frame never waits for the disk. Requests that come while a
/// round runs are served together by the next round, which takes whatever its owner has gathered by then.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace vesk::platform {

class BackgroundWork {
 public:
  /// `round` runs on the thread, one call at a time.
  explicit BackgroundWork(std::function<void()> round);
  /// Serves what was requested, then stops.
  ~BackgroundWork();

  BackgroundWork(const BackgroundWork&) = delete;
  BackgroundWork& operator=(const BackgroundWork&) = delete;

  void Request();
  /// Returns once every request made so far has been served.
  void Wait();

 private:
  void Serve(const std::stop_token& stop);

  std::function<void()> _round;
  std::mutex _mutex;
  std::condition_variable_any _changed;
  bool _isRequested = false;
  bool _isBusy = false;
  /// Last, so that the thread starts after the rest is made and is joined before it goes.
  std::jthread _thread;
};

}  // namespace vesk::platform
