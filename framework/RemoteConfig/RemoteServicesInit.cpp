/*
 * Checks that the remote services are available, retries a limited number of times, and then runs
 * the hooks and asks for the installation id. Work that follows an answer is posted to the main
 * thread, so the members are changed there.
 */
#include "framework/RemoteConfig/RemoteServicesInit.h"

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "platform/MainThread.h"
#include "platform/RemoteServices.h"
#include "platform/Services.h"

// The service answers on worker threads. Those callbacks only post to the main thread, and touch nothing else.

namespace vesk {

void RemoteServicesInit::Describe(Fields& f) { f("onInits", _onInits); }

void RemoteServicesInit::Initialize() {
  if (_isInited) return;
  _reloadCount = 0;
  Attempt();
}

void RemoteServicesInit::Attempt() {
  try {
    // The main-thread queue is looked up here, before the call, so that the callback need not
    // reach for Platform() from a worker thread.
    Platform().remote->CheckDependencies([this, &mainContext = *Platform().mainThread](bool available) {
      if (!available) return mainContext.Post([this] { Retry(); });
      mainContext.Post([this] { RunHooks(); });
      mainContext.Post([this] { RequestInstallationId(); });
    });
  } catch (const std::exception&) {
    Retry();
  }
}

void RemoteServicesInit::Retry() {
  // Five retries after the first attempt make six checks at most; then it gives up silently until
  // Initialize resets the count.
  if (_reloadCount >= reloadCountMAX) return;
  ++_reloadCount;
  Attempt();
}

void RemoteServicesInit::RunHooks() {
  for (const auto& hook : _onInits) hook->OnRemoteServicesInited();
  // Both flags are set before the signal, so its handlers already see the services as initialized,
  // while the hooks above do not.
  PerRun<Shared>().isInitialized = true;
  _isInited = true;
  OnInited().Raise();
}

void RemoteServicesInit::RequestInstallationId() {
  Platform().remote->RequestInstallationId([this, &mainContext = *Platform().mainThread](auto id) {
    if (!id) return;
    mainContext.Post([this, id] {
      _installationID = *id;
      LogInfo("instance id: " + *id);
    });
  });
}

}  // namespace vesk
