/// Whether the no-ad state has switched the app-open ads off, for code that may not include the state. The app-open
/// ads lie above it and ask it themselves.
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
