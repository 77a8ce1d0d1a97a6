/// The queue through which services and worker threads answer. The engine empties it at the start of each frame.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace vesk::platform {

class MainThread {
 public:
  using Callback = std::function<void()>;

  /// May be called from any thread.
  void Post(Callback callback);

  /// Hands over what has been posted so far, oldest first.
  std::vector<Callback> TakePosted();

 private:
  std::mutex _mutex;
  std::vector<Callback> _posted;
};

}  // namespace vesk::platform
