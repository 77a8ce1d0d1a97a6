#include "framework/GDPR/GDPRManager.h"

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"
#include "framework/CloudSave/Preferences.h"
#include "platform/Device.h"
#include "platform/Services.h"

namespace vesk {
namespace {

/// Only its presence counts.
constexpr std::string_view kConsentKey = "GDPR_OK";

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
  Platform().GrantDataConsent();
  OnApproved.Raise();
}

void GDPRManager::TermsOfUseOnClick() const { Platform().device->OpenLink(TermsOfUseURL); }
void GDPRManager::PrivacyPolicyOnClick() const { Platform().device->OpenLink(PrivacyPolicyURL); }

}  // namespace vesk
