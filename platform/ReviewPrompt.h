/// The store's prompt to rate the game. Both answers come on a later frame.
#pragma once

#include <functional>

namespace vesk::platform {

class ReviewPrompt {
 public:
  virtual ~ReviewPrompt() = default;

  virtual void RequestFlow(std::function<void(bool success)> done) = 0;
  virtual void LaunchFlow(std::function<void()> ended) = 0;
};

}  // namespace vesk::platform
