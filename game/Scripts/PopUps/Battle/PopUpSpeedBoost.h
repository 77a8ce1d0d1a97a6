/// Offers the free trial of the speed-up, saying how fast and for how long before it asks.
#pragma once

#include "framework/Architecture/Flow/PopUp/PopUpBase.h"

namespace vesk {

class Label;

class PopUpSpeedBoost : public PopUpBase {
 public:
  void Describe(Fields& f) override;

  std::string_view Key() const override { return PopUpKey::SPEED_BOOST; }
  void Open(Callback onClose = {}, Callback onApply = {}) override;

 private:
  void Started() override;
  void TakeTrial();

  Ref<Button> _tryButton;
  Ref<Label> _message;
};

}  // namespace vesk
