#include "analytics/AttributionConnect.h"

#include "engine/Engine.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Node.h"
#include "framework/Ad/AdInitBase.h"
#include "framework/Architecture/Services/Locator.h"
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
  if (IsAdServiceInitialized()) {
    Connect();
  } else {
    AdCallBacks::OnSdkInitialized().Add(this, &AttributionConnect::OnStartConnect);
  }
}

void AttributionConnect::Paused(bool paused) {
  if (paused || PerRun<Instance>().living.Get() != this || !_isFirstConnect) return;
  if (IsAdServiceInitialized()) {
    Connect();
  } else {
    // Each return before the ads are up adds one more connection for when they are.
    AdCallBacks::OnSdkInitialized().Add(this, &AttributionConnect::OnResumeConnect);
  }
}

}  // namespace vesk
