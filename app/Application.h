/// One launch of the game: its services, an engine that knows all its types, and the first scene.
#pragma once

#include <memory>
#include <optional>

#include "app/LaunchOptions.h"
#include "engine/Engine.h"

namespace vesk {

class Application {
 public:
  /// Throws `platform::StorageError` when the data folder cannot be used.
  explicit Application(const LaunchOptions& options);

  Engine& GetEngine() { return *_engine; }

  /// The engine's frame. If it met a saved value that cannot be read, the game then starts anew from the spare copy.
  void RunFrame(float elapsed, Engine::Drawing drawing = Engine::Drawing::Skip);

 private:
  void StartRun();
  void RecoverSave();

  LaunchOptions _options;
  std::unique_ptr<platform::Services> _services;
  std::optional<Engine> _engine;
};

}  // namespace vesk
