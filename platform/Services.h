/// Everything outside the program that one run of the game talks to. The app fills it in; the engine hands it out.
#pragma once

#include <memory>

namespace vesk::platform {

// Declared only, so that a new service does not rebuild every user of the others.
class MainThread;

struct Services {
  Services();
  ~Services();

  /// First, so that it outlives the services that post to it.
  std::unique_ptr<MainThread> mainThread;
};

}  // namespace vesk::platform
