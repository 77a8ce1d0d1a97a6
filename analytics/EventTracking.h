/// The one way to send analytics: every event of the game goes through here to the three analytics services.
#pragma once

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "framework/Events/EventParams.h"

namespace vesk {

enum class GameMode;
struct AdRevenuePaid;
struct GameEvent;
struct UserPropertyEvent;

/// Each map names the parameters whose values, in the map's order and after their labels, make one more event name
/// for the main service. A map with a key that the event lacks makes none.
using EventNameVariants = std::vector<OrderedMap<std::string, std::string>>;

enum class ProgressStatus { Start, Complete, Fail };

class EventTracking {
 public:
  /// The event, and then one event for each variant that applies.
  static void TrackMainAnalytics(const std::string& eventName, const EventParams& parameters,
                                 const EventNameVariants& addToEventName = {});
  /// To the second and the third service.
  static void TrackCustom(const std::string& eventName, const EventParams& parameters);
  static void TrackCustomSecondAnalytics(const std::string& eventName, const EventParams& parameters);
  static void TrackCustomThirdAnalytics(const std::string& eventName, const EventParams& parameters);
  /// `TrackMainAnalytics` and then `TrackCustom`, with the same name and parameters.
  static void TrackAll(const std::string& eventName, const EventParams& parameters,
                       const EventNameVariants& addToEventName = {});

  static void TrackProgressionSecondAnalytics(ProgressStatus status, const std::string& environment,
                                              const std::string& stage);
  static void TrackProgressionThirdAnalytics(ProgressStatus status, const std::string& progression01,
                                             const std::string& progression02);

  /// A paid impression, to every service in its own form.
  static void TrackAd(const AdRevenuePaid& revenue);
  static void TrackAdMainAnalytics(const std::string& eventName, const AdRevenuePaid& revenue);
  static void TrackAdSecondAnalytics(const AdRevenuePaid& revenue);
  static void TrackAdThirdAnalytics(const AdRevenuePaid& revenue);

  static EventParams GameEventDic(const GameEvent& gameEvent);
  static EventParams UserPropertyEventDic(const UserPropertyEvent& event);
  /// "key=value;" for each entry, in order.
  static std::string ParseEventValues(const EventParams& parameters);

  /// The text form of a value, the same in every locale.
  static std::string TextOf(const EventValue& value);
  static std::string ModeName(GameMode mode);
  /// A level or stage as at least four digits: "0004".
  static std::string LevelText(int level);
};

}  // namespace vesk
