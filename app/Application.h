/// One launch of the game: its services, an engine that knows all its types, and the first scene.
#pragma once

#include <memory>

#include "app/LaunchOptions.h"
#include "engine/Engine.h"

namespace vesk {

class Application {
 public:
  explicit Application(const LaunchOptions& options);

  Engine& GetEngine() { return _engine; }

 private:
  std::unique_ptr<platform::Services> _services;
  Engine _engine;
};

}  // namespace vesk
