/*
 * Shapes the game's events for three analytics services, which each take a different form. The
 * main and third services get parameters as a list that keeps numbers as numbers, while the second
 * gets one flat text. Callers first turn a game or usage event into `EventParams` with one of the
 * `...Dic` methods, then pass that to a `Track...` method, which converts it and calls the service
 * through `Platform()`. Nothing is kept between calls, so the order of events at a service is
 * simply the order of the calls made here.
 */
#include "analytics/EventTracking.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "framework/Ad/AdRevenuePaid.h"
#include "framework/Events/GameEvent.h"
#include "framework/UserProperty/UserPropertyEvent.h"
#include "platform/Analytics.h"

namespace vesk {
namespace {

// Only an int or a double held as such stays a number. Any other alternative of the value goes as
// the text from `TextOf`, so a count already turned into text by a `...Dic` method arrives as
// text.
platform::AnalyticsParameters ParametersOf(const EventParams& parameters) {
  platform::AnalyticsParameters list;
  list.reserve(parameters.size());
  for (const auto& [key, value] : parameters) {
    if (const int* number = std::get_if<int>(&value)) {
      list.emplace_back(key, *number);
    } else if (const double* real = std::get_if<double>(&value)) {
      list.emplace_back(key, *real);
    } else {
      list.emplace_back(key, EventTracking::TextOf(value));
    }
  }
  return list;
}

/// Empty when a key of the variant is missing.
std::string VariantName(const std::string& eventName, const OrderedMap<std::string, std::string>& variant,
                        const EventParams& parameters) {
  // Without this, a variant with no keys would give the bare event name, and the main service
  // would log the event twice.
  if (variant.empty()) return {};
  std::string name = eventName;
  for (const auto& [key, label] : variant) {
    const EventValue* value = parameters.Find(key);
    // One missing key drops the whole name, even when earlier keys have already been added to it.
    if (!value) return {};
    // With "DAY_START" and a count of 3, an empty label gives "DAY_START_3" and a label "day"
    // would give "DAY_START_day_3".
    if (!label.empty()) (name += '_') += label;
    (name += '_') += EventTracking::TextOf(*value);
  }
  return name;
}

platform::ProgressionStatus PlatformStatus(ProgressStatus status) {
  switch (status) {
    case ProgressStatus::Start: return platform::ProgressionStatus::Start;
    case ProgressStatus::Complete: return platform::ProgressionStatus::Complete;
    case ProgressStatus::Fail: return platform::ProgressionStatus::Fail;
  }
  // Reached only by a value outside the three enumerators, which then counts as a start.
  return platform::ProgressionStatus::Start;
}

// The two callers treat `Undefined` differently: the second service is not told of such an ad, the
// third still is.
platform::AdKind KindOf(AdType type) {
  switch (type) {
    case AdType::Interstitial: return platform::AdKind::Interstitial;
    case AdType::Rewarded: return platform::AdKind::Rewarded;
    case AdType::Banner: return platform::AdKind::Banner;
    default: return platform::AdKind::Undefined;
  }
}

// These words belong to the "ltv_gain" event alone; note "reward" for a rewarded ad. Other ad
// types still have their gain sent.
const char* LtvTypeOf(AdType type) {
  switch (type) {
    case AdType::Interstitial: return "interstitial";
    case AdType::Rewarded: return "reward";
    case AdType::Banner: return "banner";
    default: return "";
  }
}

}  // namespace

void EventTracking::TrackMainAnalytics(const std::string& eventName, const EventParams& parameters,
                                       const EventNameVariants& addToEventName) {
  platform::Analytics& analytics = *Platform().analytics;
  // Converted once and shared by the event and its variants, so each extra name carries the full
  // parameters. The names themselves are built from the original map, which can be searched by
  // key.
  const platform::AnalyticsParameters list = ParametersOf(parameters);
  analytics.LogEvent(eventName, list);
  for (const auto& variant : addToEventName) {
    const std::string name = VariantName(eventName, variant, parameters);
    if (!name.empty()) analytics.LogEvent(name, list);
  }
}

void EventTracking::TrackCustom(const std::string& eventName, const EventParams& parameters) {
  TrackCustomSecondAnalytics(eventName, parameters);
  TrackCustomThirdAnalytics(eventName, parameters);
}

void EventTracking::TrackCustomSecondAnalytics(const std::string& eventName, const EventParams& parameters) {
  Platform().secondAnalytics->LogCustom(eventName, ParseEventValues(parameters));
}

void EventTracking::TrackCustomThirdAnalytics(const std::string& eventName, const EventParams& parameters) {
  Platform().thirdAnalytics->LogCustom(eventName, ParametersOf(parameters));
}

void EventTracking::TrackAll(const std::string& eventName, const EventParams& parameters,
                             const EventNameVariants& addToEventName) {
  TrackMainAnalytics(eventName, parameters, addToEventName);
  TrackCustom(eventName, parameters);
}

void EventTracking::TrackProgressionSecondAnalytics(ProgressStatus status, const std::string& environment,
                                                    const std::string& stage) {
  Platform().secondAnalytics->LogProgression(PlatformStatus(status), environment, stage);
}

void EventTracking::TrackProgressionThirdAnalytics(ProgressStatus status, const std::string& progression01,
                                                   const std::string& progression02) {
  Platform().thirdAnalytics->LogProgression(PlatformStatus(status), progression01, progression02);
}

// For a banner the main service gets one event, and the second and third get three each: the ad
// call in their own form, "adImpression" and "ltv_gain". The main service's "ad_impression" is a
// separate name with its own parameters.
void EventTracking::TrackAd(const AdRevenuePaid& revenue) {
  TrackAdMainAnalytics("ad_impression", revenue);
  TrackAdSecondAnalytics(revenue);
  TrackAdThirdAnalytics(revenue);
  TrackCustom("adImpression", revenue.ToDictionary());
  TrackCustom("ltv_gain", {{"revenue_value", revenue.Value}, {"type", std::string(LtvTypeOf(revenue.AdType))}});
}

void EventTracking::TrackAdMainAnalytics(const std::string& eventName, const AdRevenuePaid& revenue) {
  Platform().analytics->LogEvent(eventName, ParametersOf(revenue.ToMainAnalyticsParameters()));
}

void EventTracking::TrackAdSecondAnalytics(const AdRevenuePaid& revenue) {
  const platform::AdKind kind = KindOf(revenue.AdType);
  if (kind == platform::AdKind::Undefined) return;
  Platform().secondAnalytics->LogAd(kind, revenue.AdSource, revenue.AdPlacement);
}

void EventTracking::TrackAdThirdAnalytics(const AdRevenuePaid& revenue) {
  Platform().thirdAnalytics->LogAdShow(KindOf(revenue.AdType), revenue.AdSource, revenue.AdPlacement);
}

EventParams EventTracking::GameEventDic(const GameEvent& gameEvent) {
  EventParams parameters{{"segmentId", gameEvent.SegmentID},
                         {"level", LevelText(gameEvent.Level)},
                         {"main_level", LevelText(gameEvent.MainLevel)},
                         {"id", gameEvent.ID},
                         {"mode", ModeName(gameEvent.Mode)},
                         {"rewardedCoinAmount", gameEvent.RewardedCoinAmount}};
  // Added last, so a specific parameter with the same key as a common one replaces its value. Each
  // becomes text here, numbers included.
  for (const auto& [key, value] : gameEvent.SpecificGameParams) parameters[key] = TextOf(value);
  return parameters;
}

// The keys "totalCount", "sessionCount" and "dayCount" are also named by
// `UserEventSender::HAS_USER_PROPERTY_COUNTS`. Renaming one here alone would raise no error, but
// the extra event names built from it would stop.
EventParams EventTracking::UserPropertyEventDic(const UserPropertyEvent& event) {
  EventParams parameters{{"segmentId", event.SegmentID},
                         {"levelMax", std::to_string(event.LevelMax)},
                         {"totalCount", std::to_string(event.Total)},
                         {"sessionCount", std::to_string(event.CurrentSession)},
                         {"dayCount", event.CurrentDay},
                         {"sessionNumber", std::to_string(event.SessionNumber)},
                         {"dayNumber", std::to_string(event.DayNumber)},
                         {"currentScreen", event.CurrentScreen}};
  for (const auto& [key, value] : event.SpecificKeyValues) parameters[key] = TextOf(value);
  return parameters;
}

std::string EventTracking::ParseEventValues(const EventParams& parameters) {
  std::string text;
  // Each entry ends with a semicolon, the last one too: a count of 3 and a type of "banner" give
  // "count=3;type=banner;".
  for (const auto& [key, value] : parameters) text += key + '=' + TextOf(value) + ';';
  return text;
}

std::string EventTracking::TextOf(const EventValue& value) {
  // The lambda is generic, so it serves every alternative of the variant that fmt can format. A
  // double takes the shortest form that reads back as the same number: 0.1 stays "0.1", where
  // `std::to_string` would give "0.100000".
  return std::visit([](const auto& v) { return fmt::format("{}", v); }, value);
}

std::string EventTracking::ModeName(GameMode mode) {
  switch (mode) {
    case GameMode::Normal: return "Normal";
  }
  // A mode without a case above ends here, so a new mode needs its own case to have a name in the
  // events.
  return "";
}

// Four is the least width, not a limit: 7 gives "0007" and 12345 stays "12345". Up to 9999 the
// texts therefore sort in the order of the levels.
std::string EventTracking::LevelText(int level) { return fmt::format("{:04}", level); }

}  // namespace vesk
