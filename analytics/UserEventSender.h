/// Starts the second and third analytics services once the ads are up and the player has consented, and sends the
/// framework's own events: ads, sessions and days, battle progress and the usage counts. It lives on a start-up object
/// for the whole run.
#pragma once

#include <string>

#include "analytics/EventTracking.h"
#include "framework/Architecture/SingletonBehaviour.h"

namespace vesk {

class UserEventSender : public SingletonBehaviour<UserEventSender> {
 public:
  static const EventNameVariants& HAS_COUNT();
  static const EventNameVariants& HAS_USER_PROPERTY_COUNTS();

  void OnInterLoaded();
  void OnInterLoadFailed();
  void OnInterOpenFailed(const std::string& rewardName);
  void OnRewarded(const std::string& name, int count);
  void OnEvent(const GameEvent& gameEvent);
  void OnSessionStart(int sessionNumber);
  void OnDayStart(int dayNumber);
  void OnUserPropertyEvent(const UserPropertyEvent& event);
  void OnAdRevenuePaid(const AdRevenuePaid& revenue);

  /// With the mode's name and the level as "0000".
  static void TrackProgressionSecondAnalytics(ProgressStatus status, const GameEvent& gameEvent);
  static void TrackProgressionThirdAnalytics(ProgressStatus status, const GameEvent& gameEvent);

 private:
  void Started() override;
  void StartServices();

  bool _areServicesStarted = false;
};

}  // namespace vesk
