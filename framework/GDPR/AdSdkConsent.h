/// The ad mediation's own consent form, and the panel for its failure. The placeholder ads have no form, so nothing
/// reports one closed or failed.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace vesk {

class Button;

class AdSdkConsent : public Component {
 public:
  Signal<> OnConcentFormClosed;
  Signal<> OnConcentFormFailed;
  bool IsAlreadyConcentFormClosed = false;

 private:
  void Started() override;
};

class GDPRFailed : public Component {
 public:
  void Describe(Fields& f) override;
  void Open();

 private:
  void Started() override;

  Ref<Button> _button;
};

}  // namespace vesk
