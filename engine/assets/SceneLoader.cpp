/*
 * Carries a scene from name to blueprint to node tree to running scene, one stage for each call of
 * `Advance`. `Begin` only records the request and resets the stage; `LoadNow` skips the stages.
 */
#include "engine/assets/SceneLoader.h"

#include "engine/assets/Blueprints.h"
#include "engine/scene/World.h"

namespace vesk {

SceneLoader::SceneLoader() = default;
SceneLoader::~SceneLoader() = default;

void SceneLoader::Begin(std::string_view name, Activation activation) {
  _name = name;
  _activation = activation;
  _stage = Stage::Reading;
}

float SceneLoader::Progress() const {
  switch (_stage) {
    case Stage::Reading: return 0;
    case Stage::Building: return kReady / 2;
    case Stage::Ready: return kReady;
    case Stage::Done: break;
  }
  return 1;
}

void SceneLoader::LoadNow(std::string_view name) {
  // This also drops a staged load, which `Advance` will no longer touch.
  _stage = Stage::Done;
  World::Get().ReplaceScene(Blueprints::Get().OfScene(name).Build());
}

void SceneLoader::Advance() {
  switch (_stage) {
    case Stage::Reading:
      _blueprint = std::make_unique<Blueprint>(Blueprints::Get().OfScene(_name));
      _stage = Stage::Building;
      break;
    case Stage::Building:
      _scene = std::exchange(_blueprint, nullptr)->Build();
      _stage = Stage::Ready;
      break;
    case Stage::Ready:
      // The stage stays as it is, so every later call asks again until activation is allowed.
      if (_activation == Activation::Held) break;
      // The stage changes before the scene does, so that a `Begin` called during the replacement
      // is not overwritten.
      _stage = Stage::Done;
      World::Get().ReplaceScene(std::move(_scene));
      break;
    case Stage::Done: break;
  }
}

}  // namespace vesk
