/*
 * Activates a list of nodes once an event has happened, whether before or after the holder starts
 * listening. Each subclass supplies its event and a flag that tells whether it has already come.
 * Nothing here deactivates a node, so held nodes must begin inactive.
 */
#include "framework/GDPR/ObjectHolders.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"
#include "framework/Ad/MediationAdInit.h"
#include "framework/GDPR/AdSdkConsent.h"
#include "framework/GDPR/GDPRManager.h"

namespace vesk {

void ObjectHolder::Describe(Fields& f) { f("StopObjects", StopObjects); }

void ObjectHolder::ReleaseOn(Signal<>& event, bool hasHappened) {
  if (hasHappened) {
    Release();
  } else {
    event.Add(this, &ObjectHolder::Release);
  }
}

void ObjectHolder::Release() {
  // The list is emptied before any node is activated, so a later raise of the event finds nothing
  // left to do.
  for (const Ref<Node>& held : std::exchange(StopObjects, {})) {
    if (held) held->SetActive(true);
  }
}

void AfterConsent::Describe(Fields& f) {
  ObjectHolder::Describe(f);
  f("consent", _consent);
}

void AfterConsent::Woke() { ReleaseOn(_consent->OnApproved, _consent->IsApproved()); }

void GDPRInit::Describe(Fields& f) {
  ObjectHolder::Describe(f);
  f("mediationAdInit", _mediationAdInit);
}

void GDPRInit::Started() { ReleaseOn(_mediationAdInit->OnInitialized, _mediationAdInit->IsInitialized()); }

void OnGDPRApproved::Describe(Fields& f) {
  ObjectHolder::Describe(f);
  f("adSdkConsent", _adSdkConsent);
}

void OnGDPRApproved::Started() {
  ReleaseOn(_adSdkConsent->OnConcentFormClosed, _adSdkConsent->IsAlreadyConcentFormClosed);
}

}  // namespace vesk
