#include "analytics/AttributionConnect.h"

#include "engine/Engine.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Node.h"
#include "framework/Ad/AdInitBase.h"
#include "framework/Architecture/Services/Locator.h"
#include "framework/GDPR/GDPRManager.h"
#include "platform/Attribution.h"

namespace vesk {
namespace {

struct Instance {
  Ref<AttributionConnect> living;
};

bool IsAdServiceInitialized() {
  const auto ads = Locator::Resolve<AdInitBase>();
  return ads && ads->IsInitialized();
}

}  // namespace

const std::string& AttributionConnect::ApiKey() {
  static const std::string key = VESK_ATTRIBUTION_KEY;
  return key;
}

void AttributionConnect::Connect() {
  platform::Attribution& attribution = *Platform().attribution;
  attribution.Connect(ApiKey());
  attribution.SubscribeToAdRevenue();
}

void AttributionConnect::SendCustomEvent(const std::string& name) { Platform().attribution->SendCustomEvent(name); }

void AttributionConnect::SendCustomEvent(const std::string& name, int value) {
  Platform().attribution->SendCustomEvent(name, std::to_string(value));
}

void AttributionConnect::Started() {
  Ref<AttributionConnect>& living = PerRun<Instance>().living;
  if (living) {
    GetNode().Destroy();
    return;
  }
  living = Ref<AttributionConnect>(this);
  GetNode().KeepAcrossScenes();
  if (!_isFirstConnect) return;
  if (!IsAdServiceInitialized()) AdCallBacks::OnSdkInitialized().Add(this, &AttributionConnect::OnStartConnect);
  if (!GDPRManager::IsConsentGiven()) GDPRManager::OnConsentGiven().Add(this, &AttributionConnect::OnStartConnect);
  OnStartConnect();
}

// Once the ads are up and the player has consented: a connection made before consent would be dropped.
void AttributionConnect::OnStartConnect() {
  if (_hasStartConnected || !IsAdServiceInitialized() || !GDPRManager::IsConsentGiven()) return;
  _hasStartConnected = true;
  AdCallBacks::OnSdkInitialized().Remove(this, &AttributionConnect::OnStartConnect);
  GDPRManager::OnConsentGiven().Remove(this, &AttributionConnect::OnStartConnect);
  Connect();
}

// Before consent the start's connection is still to come, and covers this return too.
void AttributionConnect::Paused(bool paused) {
  if (paused || PerRun<Instance>().living.Get() != this || !_isFirstConnect || !GDPRManager::IsConsentGiven()) return;
  if (IsAdServiceInitialized()) {
    Connect();
  } else {
    // Each return before the ads are up adds one more connection for when they are.
    AdCallBacks::OnSdkInitialized().Add(this, &AttributionConnect::OnResumeConnect);
  }
}

}  // namespace vesk
