/*
 * Listens to the framework's events and passes each on to `EventTracking` in the right shape.
 * `Started` registers the handlers once, whether or not the second and third services have started
 * yet. Their start runs on its own path: `StartServices` is tried at once and again when the ads
 * come up or consent arrives, and the first try that finds both conditions met does the work. The
 * handlers keep no state; the only field is the flag that makes that start happen once.
 */
#include "analytics/UserEventSender.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "framework/Ad/AdInitBase.h"
#include "framework/Ad/AdRevenuePaid.h"
#include "framework/Architecture/Services/Locator.h"
#include "framework/Events/GameEvents.h"
#include "framework/GDPR/GDPRManager.h"
#include "framework/UserProperty/UserProperty.h"
#include "platform/Analytics.h"

namespace vesk {
namespace {

bool IsAdServiceInitialized() {
  // With no ad service to resolve, this reports false rather than failing, and `Started` then
  // waits for the ads' own signal.
  const auto ads = Locator::Resolve<AdInitBase>();
  return ads && ads->IsInitialized();
}

/// Empty for a name other than the three of a battle's progress.
std::optional<ProgressStatus> StatusOf(const std::string& name) {
  if (name == EventKind::START) return ProgressStatus::Start;
  if (name == EventKind::COMPLETE) return ProgressStatus::Complete;
  // A lost battle is named differently in the two vocabularies: the game's "game over" is the
  // services' "fail".
  if (name == EventKind::GAME_OVER) return ProgressStatus::Fail;
  return std::nullopt;
}

}  // namespace

const EventNameVariants& UserEventSender::HAS_COUNT() {
  // One variant with one unlabelled key. A session start with a count of 4 is thus also sent to
  // the main service as "SESSION_START_4".
  static const EventNameVariants variants{{{"count", ""}}};
  return variants;
}

const EventNameVariants& UserEventSender::HAS_USER_PROPERTY_COUNTS() {
  // For an event E with a total of 12, 3 in the session and 2 in the day, these give E_12,
  // E_session_3 and E_day_2. The last variant needs both of its keys. Neither is among the common
  // ones of `UserPropertyEventDic`, so it applies only when the event's specific values bring
  // them.
  static const EventNameVariants variants{{{"totalCount", ""}},
                                          {{"sessionCount", "session"}},
                                          {{"dayCount", "day"}},
                                          {{"reward_name", ""}, {"specific_reward_count", ""}}};
  return variants;
}

void UserEventSender::Started() {
  GetNode().KeepAcrossScenes();
  // Consent given in an earlier run holds from the first event of this one.
  if (GDPRManager::IsConsentStored()) GDPRManager::GrantConsent();
  // Waits only for what is still missing. The two may come in either order, so both signals lead
  // to the same method.
  if (!IsAdServiceInitialized()) AdCallBacks::OnSdkInitialized().Add(this, &UserEventSender::StartServices);
  if (!GDPRManager::IsConsentGiven()) GDPRManager::OnConsentGiven().Add(this, &UserEventSender::StartServices);
  // Covers the case where both conditions already hold: nothing was subscribed above, and no later
  // signal would start the services.
  StartServices();
  GameEvents::OnEvent().Add(this, &UserEventSender::OnEvent);
  UserProperty::OnSessionStart().Add(this, &UserEventSender::OnSessionStart);
  UserProperty::OnDayStart().Add(this, &UserEventSender::OnDayStart);
  UserProperty::OnEvent().Add(this, &UserEventSender::OnUserPropertyEvent);
  AdCallBacks::OnAdRevenuePaid().Add(this, &UserEventSender::OnAdRevenuePaid);
  AdCallBacks::Interstitial().OnLoaded.Add(this, &UserEventSender::OnInterLoaded);
  AdCallBacks::Interstitial().OnLoadFailed.Add(this, &UserEventSender::OnInterLoadFailed);
  AdCallBacks::Interstitial().OnOpenFailed.Add(this, &UserEventSender::OnInterOpenFailed);
  AdCallBacks::Rewarded().OnReceivedReward.Add(this, &UserEventSender::OnRewarded);
}

// Once the ads are up and the player has consented: a start told to a service before consent would be dropped.
void UserEventSender::StartServices() {
  // Whichever signal comes first stops here, as the other condition is still unmet; the second one
  // gets through.
  if (_areServicesStarted || !IsAdServiceInitialized() || !GDPRManager::IsConsentGiven()) return;
  // Set before the services are started, so a call that arrives during the start does nothing.
  _areServicesStarted = true;
  // Either handler may never have been added, if its condition already held in `Started`. This can
  // also run from inside the very signal it unsubscribes from.
  AdCallBacks::OnSdkInitialized().Remove(this, &UserEventSender::StartServices);
  GDPRManager::OnConsentGiven().Remove(this, &UserEventSender::StartServices);
  Platform().secondAnalytics->Start();
  Platform().thirdAnalytics->Start();
}

void UserEventSender::OnInterLoaded() { EventTracking::TrackAll("INTER_LOADED", {}); }
void UserEventSender::OnInterLoadFailed() { EventTracking::TrackAll("INTER_LOAD_FAILED", {}); }
void UserEventSender::OnInterOpenFailed(const std::string&) { EventTracking::TrackAll("INTER_DISPLAY_FAILED", {}); }

// The reward's count is not sent, only its name.
void UserEventSender::OnRewarded(const std::string& name, int) {
  EventTracking::TrackAll("REWARDED", {{"reward_name", name}});
}

void UserEventSender::OnSessionStart(int sessionNumber) {
  EventTracking::TrackAll("SESSION_START", {{"count", sessionNumber}}, HAS_COUNT());
}

void UserEventSender::OnDayStart(int dayNumber) {
  EventTracking::TrackAll("DAY_START", {{"count", dayNumber}}, HAS_COUNT());
}

void UserEventSender::OnEvent(const GameEvent& gameEvent) {
  const EventParams parameters = EventTracking::GameEventDic(gameEvent);
  const std::optional<ProgressStatus> status = StatusOf(gameEvent.Name);
  // Other game events send nothing from here, to any of the services.
  if (!status) return;
  // The two halves of `TrackAll` are called apart so that the progression calls come between them.
  // No name variants are asked for.
  EventTracking::TrackMainAnalytics(gameEvent.Name, parameters);
  TrackProgressionSecondAnalytics(*status, gameEvent);
  TrackProgressionThirdAnalytics(*status, gameEvent);
  EventTracking::TrackCustom(gameEvent.Name, parameters);
}

void UserEventSender::OnUserPropertyEvent(const UserPropertyEvent& event) {
  EventTracking::TrackAll(event.Name, EventTracking::UserPropertyEventDic(event), HAS_USER_PROPERTY_COUNTS());
}

void UserEventSender::OnAdRevenuePaid(const AdRevenuePaid& revenue) { EventTracking::TrackAd(revenue); }

// The stage is `Level`; `MainLevel` reaches the services only among the event's parameters.
void UserEventSender::TrackProgressionSecondAnalytics(ProgressStatus status, const GameEvent& gameEvent) {
  EventTracking::TrackProgressionSecondAnalytics(status, EventTracking::ModeName(gameEvent.Mode),
                                                 EventTracking::LevelText(gameEvent.Level));
}

void UserEventSender::TrackProgressionThirdAnalytics(ProgressStatus status, const GameEvent& gameEvent) {
  EventTracking::TrackProgressionThirdAnalytics(status, EventTracking::ModeName(gameEvent.Mode),
                                                EventTracking::LevelText(gameEvent.Level));
}

}  // namespace vesk
