/*
 * Tracks one loaded ad by its id, where 0 means none. `LoadAd` drops an ad that can no longer be
 * shown and asks the service for another; `OnLoaded` stores the id and the load time and hooks up
 * the events. An ad that closes or fails to present goes through `DropAndLoad`, which frees it and
 * starts the next load.
 */
#include "game/AppOpenAd/AppOpenAdManager.h"

#include "engine/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "platform/AppOpenAds.h"

namespace vesk {
namespace {

platform::AppOpenAds& Service() { return *Platform().appOpenAds; }

}  // namespace

void AppOpenAdManager::SetAdUnitId(const std::string& unitId) {
  if (!unitId.empty()) AD_UNIT_ID = unitId;
}

bool AppOpenAdManager::IsAdAvailable() const {
  // An ad loaded 3.9 hours ago still counts; at 4 hours it does not, and `LoadAd` then replaces
  // it.
  return ad != 0 && Service().CanShow(ad) && (DateTime::UtcNow() - loadTime).TotalHours() < kFreshHours;
}

void AppOpenAdManager::LoadAd() {
  if (IsAdAvailable()) return;
  if (ad != 0) Service().Destroy(ad);
  ad = 0;
  LogInfo("Loading app open ad.");
  Service().Load(AD_UNIT_ID, [](int loaded, const std::string& error) { Instance().OnLoaded(loaded, error); });
}

void AppOpenAdManager::OnLoaded(int loaded, const std::string& error) {
  if (!error.empty()) {
    LogError("App open ad failed to load: " + error);
    // Nothing is retried here: with no ad held, the next `ShowAdIfAvailable` loads again.
    return;
  }
  if (loaded == 0) {
    LogError("App open ad failed to load: loaded ad is null.");
    return;
  }
  ad = loaded;
  loadTime = DateTime::UtcNow();
  Service().SetListener(ad, [](const platform::AppOpenAdEvent& event) { Instance().OnAdEvent(event); });
  LogInfo("App open ad loaded.");
}

void AppOpenAdManager::ShowAdIfAvailable() {
  if (isShowingAd) return;
  if (IsAdAvailable()) {
    LogInfo("Showing app open ad.");
    Service().Show(ad);
    return;
  }
  LogInfo("App open ad is not ready yet.");
  LoadAd();
}

void AppOpenAdManager::OnAdEvent(const platform::AppOpenAdEvent& event) {
  using Kind = platform::AppOpenAdEvent::Kind;
  switch (event.kind) {
    case Kind::Opened:
      LogInfo("Displayed app open ad.");
      isShowingAd = true;
      return;
    case Kind::Closed:
      LogInfo("Closed app open ad.");
      DropAndLoad();
      return;
    case Kind::FailedToPresent:
      LogError("App open ad failed to present: " + event.error);
      DropAndLoad();
      return;
    case Kind::Impression: LogInfo("Recorded app open ad impression."); return;
    case Kind::Paid:
      LogInfo(Format("Received paid event. (currency: {0}, value: {1})", event.currencyCode, event.value));
      return;
  }
}

void AppOpenAdManager::DropAndLoad() {
  if (ad != 0) Service().Destroy(ad);
  // Zeroed before `LoadAd`, which would otherwise find the old id and destroy it a second time.
  ad = 0;
  isShowingAd = false;
  LoadAd();
}

}  // namespace vesk
