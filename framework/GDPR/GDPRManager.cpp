/*
 * Records the player's consent and passes it on to the platform and to whatever waits for it. The
 * OK button stores a key, and a panel that wakes with that key present takes the same path without
 * a click. Both hide the panel and end in Approve, which grants consent for the run before it
 * raises OnApproved.
 */
#include "framework/GDPR/GDPRManager.h"

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Node.h"
#include "framework/CloudSave/Preferences.h"
#include "platform/Device.h"
#include "platform/Services.h"

namespace vesk {
namespace {

/// Only its presence counts.
constexpr std::string_view kConsentKey = "GDPR_OK";

struct Consent {
  bool isGiven = false;
  Signal<> onGiven;
};

}  // namespace

void GDPRManager::Describe(Fields& f) {
  f.Required("TermsOfUseURL", TermsOfUseURL);
  f.Required("PrivacyPolicyURL", PrivacyPolicyURL);
  f.Check(TermsOfUseURL.starts_with("https://") && PrivacyPolicyURL.starts_with("https://"),
          "only https addresses are opened");
  f.Operation("OKOnClick", [this] { OKOnClick(); });
  f.Operation("TermsOfUseOnClick", [this] { TermsOfUseOnClick(); });
  f.Operation("PrivacyPolicyOnClick", [this] { PrivacyPolicyOnClick(); });
}

bool GDPRManager::IsConsentStored() { return Preferences::HasKey(kConsentKey); }

bool GDPRManager::IsConsentGiven() { return PerRun<Consent>().isGiven || IsConsentStored(); }

Signal<>& GDPRManager::OnConsentGiven() { return PerRun<Consent>().onGiven; }

void GDPRManager::GrantConsent() {
  Consent& consent = PerRun<Consent>();
  // Reached on each grant; the flag below holds back only the signal.
  Platform().GrantDataConsent();
  if (consent.isGiven) return;
  // Set before raising, so a handler that asks IsConsentGiven gets true, and one that grants again
  // does not raise the signal twice.
  consent.isGiven = true;
  consent.onGiven.Raise();
}

void GDPRManager::Woke() {
  if (IsConsentStored()) HideAndApprove();
}

void GDPRManager::OKOnClick() {
  Preferences::SetInt(kConsentKey, 0);
  HideAndApprove();
}

void GDPRManager::HideAndApprove() {
  GetNode().SetActive(false);
  Approve();
}

void GDPRManager::Approve() {
  _isApproved = true;
  GrantConsent();
  OnApproved.Raise();
}

void GDPRManager::TermsOfUseOnClick() const { Platform().device->OpenLink(TermsOfUseURL); }
void GDPRManager::PrivacyPolicyOnClick() const { Platform().device->OpenLink(PrivacyPolicyURL); }

}  // namespace vesk
