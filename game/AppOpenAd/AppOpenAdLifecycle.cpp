/*
 * Holds one instance per run and measures the time between a pause and the resume. `Woke` claims
 * the slot; `Started` passes the ad unit on and starts the ad service, whose callback loads the
 * first ad. From then on, a long enough absence makes `AppOpenAdManager` show one. The derived
 * class stores the time of the first launch and holds ads back through the virtual
 * `ShouldEnableAppOpenAd`.
 */
#include "game/AppOpenAd/AppOpenAdLifecycle.h"

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Node.h"
#include "framework/CloudSave/Preferences.h"
#include "game/AppOpenAd/AppOpenAdManager.h"
#include "game/NoAd/NoAdState.h"
#include "platform/AppOpenAds.h"

namespace vesk {
namespace {

struct Current {
  AppOpenAdLifecycleBase* instance = nullptr;
};

}  // namespace

void AppOpenAdLifecycleBase::Describe(Fields& f) {
  f.Optional("adUnitIdAnd", adUnitIdAnd);
  f.Optional("adUnitIdIOS", adUnitIdIOS);
  f.Optional("minBackgroundSecondsForAd", minBackgroundSecondsForAd);
}

AppOpenAdLifecycleBase* AppOpenAdLifecycleBase::Instance() { return PerRun<Current>().instance; }

void AppOpenAdLifecycleBase::Woke() {
  if (Instance()) {
    // A later copy removes its own node, and the first keeps the slot.
    GetNode().Destroy();
    return;
  }
  PerRun<Current>().instance = this;
  GetNode().KeepAcrossScenes();
}

void AppOpenAdLifecycleBase::Destroyed() {
  // A rejected copy is destroyed too, and must not clear the slot that the first one holds.
  if (Instance() == this) PerRun<Current>().instance = nullptr;
}

void AppOpenAdLifecycleBase::Started() {
  if (Instance() != this) return;
  AppOpenAdManager::Instance().SetAdUnitId(adUnitIdAnd);
  if (!NoAdState::IsNoAd()) InitIfNeeded();
}

void AppOpenAdLifecycleBase::InitIfNeeded() {
  if (initialized) return;
  initialized = true;
  Platform().appOpenAds->Start([] { AppOpenAdManager::Instance().LoadAd(); });
}

bool AppOpenAdLifecycleBase::ShouldEnableAppOpenAd() const { return !NoAdState::IsNoAd(); }

void AppOpenAdLifecycleBase::Paused(bool paused) {
  if (Instance() == this) OnAppStateChanged(!paused);
}

void AppOpenAdLifecycleBase::OnAppStateChanged(bool isForeground) {
  // Tested on leaving as well. In the derived class, a player who leaves 4 minutes after the first
  // launch and returns at 10 gets no ad, since no departure time was recorded.
  if (!ShouldEnableAppOpenAd() || !initialized) return;
  const DateTime now = DateTime::UtcNow();
  if (!isForeground) {
    backgroundedAt = now;
    return;
  }
  if (!backgroundedAt) return;
  const double seconds = (now - *backgroundedAt).TotalSeconds();
  LogInfo(Format("elapsed: {0}", seconds));
  // With the default of 60, an absence of 59.9 seconds shows nothing, and one of 60 asks for an
  // ad.
  if (seconds >= minBackgroundSecondsForAd) AppOpenAdManager::Instance().ShowAdIfAvailable();
  // Cleared so that one departure counts for one return.
  backgroundedAt.reset();
}

void AppOpenAdLifecycle::Started() {
  AppOpenAdLifecycleBase::Started();
  // Written only while the key is absent, so later launches keep the first time.
  if (Instance() == this && !Preferences::HasKey(openTimeKey)) {
    Preferences::SetString(openTimeKey, DateTime::UtcNow().ToText());
  }
}

// A first launch that was never kept counts as now, so that no ad comes of it.
bool AppOpenAdLifecycle::ShouldEnableAppOpenAd() const {
  if (!AppOpenAdLifecycleBase::ShouldEnableAppOpenAd()) return false;
  const DateTime now = DateTime::UtcNow();
  const DateTime firstOpen = Preferences::GetTime(openTimeKey).value_or(now);
  const double minutes = (now - firstOpen).TotalMinutes();
  LogInfo(Format("minus: {0}", minutes));
  return minutes >= kMinutesAfterFirstOpen;
}

}  // namespace vesk
