/*
 * Starts with a main thread and silent audio in place, and passes consent, commits and waits on to
 * whichever gathering services have been set.
 */
#include "platform/Services.h"

#include <array>

#include "platform/Ads.h"
#include "platform/Analytics.h"
#include "platform/AppOpenAds.h"
#include "platform/Attribution.h"
#include "platform/Clock.h"
#include "platform/Cloud.h"
#include "platform/Device.h"
#include "platform/Fonts.h"
#include "platform/Haptics.h"
#include "platform/MainThread.h"
#include "platform/Notifications.h"
#include "platform/Purchases.h"
#include "platform/Reachability.h"
#include "platform/RemoteServices.h"
#include "platform/ReviewPrompt.h"
#include "platform/SilentAudio.h"
#include "platform/Storage.h"
#include "platform/Window.h"

namespace vesk::platform {

Services::Services() : mainThread(std::make_unique<MainThread>()), audio(std::make_unique<SilentAudio>()) {}
// Defaulted here because unique_ptr can delete only complete types, and the header merely declares
// them.
Services::~Services() = default;

void Services::GrantDataConsent() {
  for (DataService* service : DataServices()) {
    if (service) service->GrantConsent();
  }
}

void Services::CommitGathered() {
  for (DataService* service : DataServices()) {
    if (service) service->Commit();
  }
  // Notifications are no DataService, so they are committed apart and WaitForGathered does not
  // wait for them.
  if (notifications) notifications->Commit();
}

void Services::WaitForGathered() {
  for (DataService* service : DataServices()) {
    if (service) service->WaitForWorkers();
  }
}

// An unset service leaves a null in its slot, so every caller tests each pointer before using it.
std::array<DataService*, 4> Services::DataServices() const {
  return {analytics.get(), secondAnalytics.get(), thirdAnalytics.get(), attribution.get()};
}

}  // namespace vesk::platform
