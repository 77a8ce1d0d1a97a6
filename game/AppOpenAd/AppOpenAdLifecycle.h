/// Watches the game go to the background and come back, and shows an app-open ad on a return after long enough away.
/// One lives for the whole run.
#pragma once

#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

namespace vesk {

class AppOpenAdLifecycleBase : public Component {
 public:
  void Describe(Fields& f) override;

  static AppOpenAdLifecycleBase* Instance();

 protected:
  void Woke() override;
  void Started() override;
  void Destroyed() override;
  void Paused(bool paused) override;

  virtual bool ShouldEnableAppOpenAd() const;

 private:
  void InitIfNeeded();
  void OnAppStateChanged(bool isForeground);

  std::string adUnitIdAnd;
  /// Read by nothing here: the desktop has one unit.
  std::string adUnitIdIOS;
  float minBackgroundSecondsForAd = 60;
  bool initialized = false;
  std::optional<DateTime> backgroundedAt;
};

/// Waits, besides, for five minutes after the very first launch.
class AppOpenAdLifecycle : public AppOpenAdLifecycleBase {
 public:
  static constexpr char openTimeKey[] = "AppFirstOpenTime";
  static constexpr double kMinutesAfterFirstOpen = 5;

 protected:
  void Started() override;
  bool ShouldEnableAppOpenAd() const override;
};

}  // namespace vesk
