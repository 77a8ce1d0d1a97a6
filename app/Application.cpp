#include "app/Application.h"

#include "app/Assembly.h"
#include "app/types/Types.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/TypeRegistry.h"
#include "framework/CloudSave/CloudSaveManager.h"
#include "framework/CloudSave/Preferences.h"
#include "platform/Cloud.h"
#include "platform/MainThread.h"
#include "platform/RemoteServices.h"
#include "platform/Storage.h"

namespace vesk {

Application::Application(const LaunchOptions& options) : _options(options), _services(AssembleServices(options)) {
  StartRun();
  RecoverSave();
}

void Application::StartRun() {
  _engine.emplace(*_services, _options.contentFolders, _options.seed);
  // Before anything can be mirrored: the cloud may hold newer progress than the spare copy.
  if (_services->storage->HasFallenBack()) Preferences::SetInt(CloudSaveManager::CLOUD_HOLD, 1);
  AddAllTypes(TypeRegistry::Get());
  if (!_options.firstScene.empty()) SceneLoader::Get().LoadNow(_options.firstScene);
}

void Application::RunFrame(float elapsed, Engine::Drawing drawing) {
  // Without a display frames take no real time, so the workers' answers would come on a frame of chance.
  if (_options.headless) {
    _services->remote->WaitForWorkers();
    _services->cloud->WaitForPushes();
    _services->storage->WaitForWrites();
  }
  _engine->RunFrame(elapsed, drawing);
  RecoverSave();
}

void Application::RecoverSave() {
  while (_services->storage->NeedsRecovery()) {
    _engine.reset();
    _services->storage->Recover();
    AssembleOnlineServices(*_services, _options);
    // These answers were meant for the run that has ended.
    _services->mainThread->TakePosted();
    StartRun();
  }
}

}  // namespace vesk
