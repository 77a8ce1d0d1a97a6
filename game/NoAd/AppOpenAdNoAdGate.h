/// Where the no-ad state tells the app-open ads whether they are switched off, without their knowing it.
#pragma once

#include <functional>

#include "engine/core/PerRun.h"

namespace vesk {

class AppOpenAdNoAdGate {
 public:
  /// Set by the no-ad state as it starts.
  static std::function<bool()>& IsNoAd() { return PerRun<AppOpenAdNoAdGate>()._isNoAd; }

  static bool SuppressAppOpenAd() { return IsNoAd() && IsNoAd()(); }

 private:
  std::function<bool()> _isNoAd;
};

}  // namespace vesk
