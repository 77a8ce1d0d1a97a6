/// Starts the suite of remote services and then runs its start-up hooks. Nothing waits for it: the game plays on its
/// defaults until the hooks have done their work.
#pragma once

#include <string>
#include <vector>

#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "framework/Architecture/Services/IService.h"

namespace vesk {

class RemoteServicesOnInitBase : public Asset {
 public:
  /// On the main thread, once the suite is available.
  virtual void OnRemoteServicesInited() = 0;
};

class RemoteServicesInit : public ScriptableServiceBase {
 public:
  static bool IsInitialized() { return PerRun<Shared>().isInitialized; }
  static Signal<>& OnInited() { return PerRun<Shared>().onInited; }

  void Describe(Fields& f) override;
  void Initialize() override;

  bool IsInited() const { return _isInited; }
  const std::string& InstallationID() const { return _installationID; }

  /// Looks only at the first hook: false when there is none, else true, with `result` null unless it is a `T`.
  template <class T>
  bool TryGetService(T*& result) const {
    result = nullptr;
    for (const auto& hook : _onInits) {
      if (!hook) continue;
      result = dynamic_cast<T*>(hook.Get());
      return true;
    }
    return false;
  }

 private:
  struct Shared {
    bool isInitialized = false;
    Signal<> onInited;
  };

  static constexpr int reloadCountMAX = 5;

  void Attempt();
  void Retry();
  void RunHooks();
  void RequestInstallationId();

  std::vector<Ref<RemoteServicesOnInitBase>> _onInits;
  std::string _installationID = "Wait Loading";
  int _reloadCount = 0;
  bool _isInited = false;
};

}  // namespace vesk
