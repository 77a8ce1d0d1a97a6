/*
 * Plays the part of an ad mediation by queueing requests and answering them later. `Load` and
 * `Show` only take note; `Advance` settles what waits according to the `ServiceMode`, and `Post`
 * passes each outcome to the listeners through the main thread's queue. No listener is therefore
 * called from within the request that it hears about.
 */
#include "platform/desktop/ads/PlaceholderAds.h"

#include <algorithm>
#include <utility>

#include "platform/Log.h"
#include "platform/MainThread.h"

namespace vesk::platform {
namespace {

using Kind = AdEvent::Kind;

constexpr char kNetworkName[] = "placeholder";
constexpr float kShortestRetrySeconds = 2;
constexpr float kLongestRetrySeconds = 64;

const char* NameOf(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
    case AdFormat::Banner: return "banner";
    case AdFormat::MediumRectangle: return "medium rectangle";
  }
  return "";
}

}  // namespace

int PlaceholderAds::AddListener(Listener listener) {
  _listeners[++_lastListenerId] = std::move(listener);
  return _lastListenerId;
}

void PlaceholderAds::Start(const std::string&, std::function<void()> initialized) {
  _initialized = std::move(initialized);
}

void PlaceholderAds::Load(AdFormat format, const std::string& unitId) {
  // A unit that already waits for an answer is not queued twice, so repeated calls bring one
  // event.
  if (std::ranges::find(_loads, unitId, &Request::unitId) == _loads.end()) _loads.push_back({format, unitId});
}

void PlaceholderAds::Show(AdFormat format, const std::string& unitId) {
  // Showing uses the loaded ad up, even if the display then fails: the unit has to be loaded
  // again.
  const bool wasLoaded = _loadedUnits.erase(unitId) > 0;
  _shows.push_back({.format = format, .unitId = unitId, .isStale = !wasLoaded});
}

void PlaceholderAds::SetBannerShown(const std::string& unitId, bool shown) {
  Log(LogLevel::Info, (shown ? "Banner shown: " : "Banner hidden: ") + unitId);
}

void PlaceholderAds::OpenInspector(std::function<void(const std::string&)> closed) {
  _mainThread.Post([closed = std::move(closed)] { closed("placeholder ads have no inspector"); });
}

void PlaceholderAds::Advance(float seconds) {
  if (_mode == ServiceMode::Hang) {
    // These shows fail once the hang is over. Loads stay queued, and the time spent hanging does
    // not count towards their wait.
    for (Request& show : _shows) show.isStale = true;
    return;
  }
  // Emptied by the exchange, so that the start is announced once.
  if (_initialized) _mainThread.Post(std::exchange(_initialized, nullptr));
  AnswerShows();
  AnswerLoads(seconds);
}

void PlaceholderAds::AnswerLoads(float seconds) {
  // Taken out of the member first, because loads that must wait longer are put back into `_loads`
  // during the loop.
  for (Request& load : std::exchange(_loads, {})) {
    float& secondsToFail = _secondsToFail[load.unitId];
    load.secondsWaited += seconds;
    if (_mode == ServiceMode::Ok) {
      secondsToFail = 0;
      _loadedUnits.insert(load.unitId);
      Post(Kind::Loaded, load);
    } else if (load.secondsWaited >= secondsToFail) {
      // A unit's first load fails at once, as its delay starts at 0. The next ones take 2, 4, 8
      // and so on up to 64 seconds, until a success sets the delay back to 0.
      secondsToFail = std::clamp(secondsToFail * 2, kShortestRetrySeconds, kLongestRetrySeconds);
      _loadedUnits.erase(load.unitId);
      Post(Kind::LoadFailed, load);
    } else {
      _loads.push_back(std::move(load));
    }
  }
}

void PlaceholderAds::AnswerShows() {
  for (const Request& show : std::exchange(_shows, {})) {
    if (_mode == ServiceMode::Ok && _screen && !_screen->IsPresenting() && !show.isStale) {
      Display(show);
    } else {
      Post(Kind::DisplayFailed, show);
    }
  }
}

void PlaceholderAds::Display(const Request& show) {
  // The request is captured by copy: the ad closes long after the list in `AnswerShows` is gone.
  _screen->Present(show.format, [this, show](bool watchedToEnd) { Dismiss(show, watchedToEnd); });
  Post(Kind::Displayed, show);
  Post(Kind::RevenuePaid, show);
}

void PlaceholderAds::Dismiss(const Request& show, bool watchedToEnd) {
  // The reward is posted ahead of Hidden, so a listener knows of it by the time the ad is reported
  // closed.
  if (watchedToEnd && show.format == AdFormat::Rewarded) Post(Kind::RewardReceived, show);
  Post(Kind::Hidden, show);
}

void PlaceholderAds::Post(Kind kind, const Request& request) {
  const AdInfo info{
      .unitId = request.unitId, .networkName = kNetworkName, .placement = "", .formatName = NameOf(request.format)};
  // The posted work holds `this`, so this object must outlive what the main thread still has to
  // run.
  _mainThread.Post([this, event = AdEvent{kind, request.format, info}] {
    // A copy, because a listener may add or remove others.
    for (const auto& [id, listener] : std::map(_listeners)) {
      // A listener removed by an earlier one during this same event is passed over.
      if (_listeners.contains(id)) listener(event);
    }
  });
}

}  // namespace vesk::platform
