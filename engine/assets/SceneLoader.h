/// Loads a scene a step a frame, and puts it in the place of the running one when that is allowed.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/PerRun.h"

namespace vesk {

class Node;
struct Blueprint;

class SceneLoader {
 public:
  /// The progress of a scene that is built and only waits to be shown.
  static constexpr float kReady = 0.9F;

  enum class Activation { WhenReady, Held };

  SceneLoader();
  ~SceneLoader();

  static SceneLoader& Get() { return PerRun<SceneLoader>(); }

  /// Gives up any load that is under way.
  void Begin(std::string_view name, Activation activation = Activation::WhenReady);
  void AllowActivation() { _activation = Activation::WhenReady; }

  /// From 0 to `kReady` while loading; 1 once the scene runs.
  float Progress() const;

  /// All steps at once. It deletes nodes, so no hook may call it.
  void LoadNow(std::string_view name);

  /// The engine calls this at the end of each frame.
  void Advance();

 private:
  enum class Stage { Reading, Building, Ready, Done };

  Stage _stage = Stage::Done;
  Activation _activation = Activation::WhenReady;
  std::string _name;
  std::unique_ptr<Blueprint> _blueprint;
  std::unique_ptr<Node> _scene;
};

}  // namespace vesk
