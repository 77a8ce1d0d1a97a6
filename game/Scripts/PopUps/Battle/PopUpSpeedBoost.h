/// Offers the free trial of the speed-up.
#pragma once

#include "framework/Architecture/Flow/PopUp/PopUpBase.h"

namespace vesk {

class PopUpSpeedBoost : public PopUpBase {
 public:
  void Describe(Fields& f) override;

  std::string_view Key() const override { return PopUpKey::SPEED_BOOST; }

 private:
  void Started() override;
  void TakeTrial();

  Ref<Button> _tryButton;
};

}  // namespace vesk
