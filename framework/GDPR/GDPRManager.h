/// The consent panel. It shows until the player has confirmed it once.
#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace vesk {

class GDPRManager : public Component {
 public:
  void Describe(Fields& f) override;

  /// Whether the player confirmed the panel, in this run or an earlier one.
  static bool IsConsentStored();
  /// Whether the analytics may keep what they are told: consent stored by an earlier run, or given in this one.
  static bool IsConsentGiven();
  /// Lets the analytics keep what they are told, for the rest of the run.
  static void GrantConsent();
  /// Raised the first time in a run that consent is granted. What waits for consent subscribes only while it is not
  /// given, and starts then.
  static Signal<>& OnConsentGiven();

  bool IsApproved() const { return _isApproved; }
  /// For this run only: nothing is stored, and the panel stays. The analytics services keep what they are told.
  void Approve();

  void OKOnClick();
  void TermsOfUseOnClick() const;
  void PrivacyPolicyOnClick() const;

  /// When consent is given, or found to have been.
  Signal<> OnApproved;

 private:
  void Woke() override;
  void HideAndApprove();

  std::string TermsOfUseURL;
  std::string PrivacyPolicyURL;
  bool _isApproved = false;
};

}  // namespace vesk
