/// An amount's label that jolts when it changes, and that can count up to it with the sound of coins.
#pragma once

#include "engine/scene/Component.h"

namespace vesk {

class Image;
class Label;
class ShakeObject;

class CashStackView : public Component {
 public:
  void Describe(Fields& f) override;

  void SetUP(double cash) { SetCash(cash); }
  void SetCash(double cash);
  /// The amount last set.
  double Cash() const { return _nowCash; }

  /// Counts from 0 to the amount over `time` seconds.
  void CountUpAnim(float time) { Run(CountUp(time)); }

  Ref<Image> CoinIcon;

 private:
  Routine CountUp(float time);

  Ref<Label> _cashText;
  double _nowCash = 0;
  Ref<ShakeObject> _shakeObject;
};

/// Starts a view's count-up each time it is shown.
class CountUpCash : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void Enabled() override { _cashStackView->CountUpAnim(_countupTime); }

  Ref<CashStackView> _cashStackView;
  float _countupTime = 0.5F;
};

}  // namespace vesk
