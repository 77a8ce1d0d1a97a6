/*
 * Ties the cloud service to the life of the game. At the start it registers its listeners and,
 * after a short delay, initialises the service, whose reply triggers a sign-in if the player has
 * signed in before. Pausing, quitting and the end of a load all raise the game's save signal, and
 * the handler added here answers it with a push if cloud writes are enabled.
 */
#include "framework/CloudSave/CloudSaveManager.h"

#include "engine/Engine.h"
#include "framework/CloudSave/CloudData.h"
#include "framework/Events/GameEvents.h"
#include "platform/Cloud.h"
#include "platform/Services.h"

namespace vesk {
namespace {

constexpr double kInitializeDelay = 0.5;

}  // namespace

bool CloudSaveManager::IsAutoLogin() { return Preferences::GetFlag(autoLoginKeyStatic); }

bool CloudSaveManager::IsCloudLoadWait() { return Preferences::GetFlag(CLOUD_LOAD); }

bool CloudSaveManager::IsCloudHold() { return Preferences::GetFlag(CLOUD_HOLD); }

void CloudSaveManager::Describe(Fields& f) { f("cloudSaveEnabled", _cloudSaveEnabled); }

void CloudSaveManager::Started() {
  // Comes before `Login`, so that the service's `initialized` reply finds its listener.
  ListenToService();
  GameEvents::OnSave().Add(this, [] { CloudData::Instance().CloudSave(); });
  _isInited = true;
  OnInited.Raise();
  GetNode().KeepAcrossScenes();
  Run(Login());
}

void CloudSaveManager::Paused(bool paused) {
  if (paused) GameEvents::OnSave().Raise();
}

void CloudSaveManager::Quitting() { GameEvents::OnSave().Raise(); }

void CloudSaveManager::Destroyed() {
  // The listeners hold a bare `this`, so they must not outlive the component.
  if (_isInited) Platform().cloud->SetListener({});
}

Routine CloudSaveManager::Login() {
  co_await Seconds{kInitializeDelay};
  // Automatic sign-in is off because the `initialized` listener decides on it from the stored
  // flag.
  Platform().cloud->Initialize({.cloudSave = _cloudSaveEnabled, .autoSignIn = false, .autoCloudLoad = false});
}

void CloudSaveManager::ListenToService() {
  platform::Cloud::Listener listener;
  listener.initialized = [this] {
    if (IsAutoLogin()) SignIn();
  };
  listener.signedInChanged = [this](bool isSigned) { SetSigned(isSigned); };
  listener.signInFailed = [this] { SetSigned(false); };
  listener.loadComplete = [this](bool success) { FinishLoad(success); };
  listener.saveComplete = [this](bool success) { OnCloudSaveComplete.Raise(success); };
  Platform().cloud->SetListener(std::move(listener));
}

void CloudSaveManager::SignIn(std::function<void(bool)> callback, bool autoCloudLoad) {
  // The reply may come after this component is gone, hence the `Ref` and the check; the caller's
  // callback is then dropped as well.
  Platform().cloud->SignIn(autoCloudLoad, [self = Ref(this), callback = std::move(callback)](bool success) {
    if (!self) return;
    if (success) {
      self->_isLogin = true;
      // Stored on the device, so it enables cloud writes now and the automatic sign-in of later
      // runs.
      Preferences::SetInt(autoLoginKeyStatic, 1);
    }
    if (callback) callback(success);
  });
}

void CloudSaveManager::SetSigned(bool isSigned) {
  _isSigned = isSigned ? SignState::Signed : SignState::NotSigned;
  OnCloudSignEnd.Raise(_isSigned);
}

void CloudSaveManager::Load() {
  // Cleared first, so that an earlier success is not taken for the result of this load.
  _isCloudLoaded = false;
  Platform().cloud->Load();
}

void CloudSaveManager::FinishLoad(bool success) {
  _isCloudLoaded = success;
  OnCloudLoadSuccess.Raise(success);
  // Raised after a failed load too, and only once the load's own listeners have been told.
  GameEvents::OnSave().Raise();
}

}  // namespace vesk
