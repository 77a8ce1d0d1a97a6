/*
 * Answers app-open ad requests without a network. Loads and shows are queued, and `Advance`
 * settles them by the `ServiceMode`; while that is Hang, both queues simply wait. Each successful
 * load creates an entry in `_ads`, which lives until `Destroy` and can be presented once. Answers
 * and events travel through the main thread's queue.
 */
#include "platform/desktop/ads/PlaceholderAppOpenAds.h"

#include <utility>

#include "platform/Ads.h"
#include "platform/MainThread.h"

namespace vesk::platform {
namespace {

using Kind = AppOpenAdEvent::Kind;

constexpr char kCurrency[] = "USD";

}  // namespace

void PlaceholderAppOpenAds::Load(const std::string&, Loaded loaded) { _loads.push_back(std::move(loaded)); }

void PlaceholderAppOpenAds::SetListener(int ad, Listener listener) {
  if (auto found = _ads.find(ad); found != _ads.end()) found->second.listener = std::move(listener);
}

bool PlaceholderAppOpenAds::CanShow(int ad) const {
  const auto found = _ads.find(ad);
  return found != _ads.end() && !found->second.isShown;
}

void PlaceholderAppOpenAds::Show(int ad) { _shows.push_back(ad); }

void PlaceholderAppOpenAds::Advance(float) {
  if (_mode == ServiceMode::Hang) return;
  if (_started) _mainThread.Post(std::exchange(_started, nullptr));
  for (Loaded& loaded : std::exchange(_loads, {})) {
    if (_mode == ServiceMode::Ok) {
      // Numbers start at 1 and are not used again, which leaves 0 for a failed load.
      _ads[++_lastAd] = {};
      _mainThread.Post([loaded = std::move(loaded), ad = _lastAd] { loaded(ad, ""); });
    } else {
      _mainThread.Post([loaded = std::move(loaded)] { loaded(0, "no ad to fill"); });
    }
  }
  for (const int ad : std::exchange(_shows, {})) {
    // Checked only now, as the ad may have been destroyed or shown since the request. Such a show
    // is dropped without an event.
    if (!CanShow(ad)) continue;
    if (_mode != ServiceMode::Ok || !_screen || _screen->IsPresenting()) {
      // The ad is not marked as shown, so it can be tried again.
      Tell(ad, {.kind = Kind::FailedToPresent, .error = "the ad cannot be shown now"});
      continue;
    }
    _ads[ad].isShown = true;
    _screen->Present(AdFormat::Interstitial, [this, ad](bool) { Tell(ad, {.kind = Kind::Closed}); });
    Tell(ad, {.kind = Kind::Opened});
    Tell(ad, {.kind = Kind::Impression});
    Tell(ad, {.kind = Kind::Paid, .currencyCode = kCurrency});
  }
}

// Heard only while the ad is held, since a destroyed ad tells nothing.
void PlaceholderAppOpenAds::Tell(int ad, AppOpenAdEvent event) {
  _mainThread.Post([this, ad, event = std::move(event)] {
    const auto found = _ads.find(ad);
    if (found == _ads.end() || !found->second.listener) return;
    // Copied, because the listener may destroy its own ad, and with it the function that is
    // running.
    const Listener listener = found->second.listener;
    listener(event);
  });
}

}  // namespace vesk::platform
