/// Loads, keeps and shows the one app-open ad. It is apart from the ad service: its ads neither wait for nor hold up
/// the interstitials and rewarded ads, and their revenue is only logged.
#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/PerRun.h"

namespace vesk {

namespace platform {
struct AppOpenAdEvent;
}

class AppOpenAdManager {
 public:
  /// An ad is kept this long after it has loaded, and then loaded anew.
  static constexpr double kFreshHours = 4;

  static AppOpenAdManager& Instance() { return PerRun<AppOpenAdManager>(); }

  /// An empty text keeps the unit that is set.
  void SetAdUnitId(const std::string& unitId);
  const std::string& AdUnitId() const { return AD_UNIT_ID; }

  bool IsAdAvailable() const;
  bool IsShowingAd() const { return isShowingAd; }
  void LoadAd();
  /// Loads one instead where none is held, so that the next return may have one.
  void ShowAdIfAvailable();

 private:
  void OnLoaded(int loaded, const std::string& error);
  void OnAdEvent(const platform::AppOpenAdEvent& event);
  void DropAndLoad();

  std::string AD_UNIT_ID = "app-open-test-unit";
  int ad = 0;
  bool isShowingAd = false;
  DateTime loadTime;
};

}  // namespace vesk
