/// An asset that starts some services and registers them, once a run however often it is asked.
#pragma once

#include <concepts>

#include "framework/Architecture/Services/IService.h"
#include "framework/Architecture/Services/Locator.h"

namespace vesk {

class LocatorSetUpBase : public Asset {
 public:
  bool IsInited() const { return _isInited; }

  void Initialize() {
    if (_isInited) return;
    _Initialize();
    _isInited = true;
  }

 protected:
  /// Nobody can resolve a service before it has started, nor one that failed to.
  template <std::derived_from<IService> T>
  static void RegisterService(T& service) {
    service.Initialize();
    Locator::Register<T>(service);
  }

 private:
  virtual void _Initialize() {}

  bool _isInited = false;
};

}  // namespace vesk
