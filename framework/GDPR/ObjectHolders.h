/// Components that keep nodes inactive until something has happened, and then show them.
#pragma once

#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace vesk {

class AdSdkConsent;
class GDPRManager;
class MediationAdInit;

class ObjectHolder : public Component {
 public:
  void Describe(Fields& f) override;

 protected:
  /// At once if it has happened already.
  void ReleaseOn(Signal<>& event, bool hasHappened);

 private:
  void Release();

  std::vector<Ref<Node>> StopObjects;
};

/// Until the player has confirmed the consent panel.
class AfterConsent : public ObjectHolder {
 public:
  void Describe(Fields& f) override;

 private:
  void Woke() override;

  Ref<GDPRManager> _consent;
};

/// Until the ad mediation has started.
class GDPRInit : public ObjectHolder {
 public:
  void Describe(Fields& f) override;

 private:
  void Started() override;

  Ref<MediationAdInit> _mediationAdInit;
};

/// Until the mediation's own consent form has been closed.
class OnGDPRApproved : public ObjectHolder {
 public:
  void Describe(Fields& f) override;

 private:
  void Started() override;

  Ref<AdSdkConsent> _adSdkConsent;
};

}  // namespace vesk
