/// The root of the hit-point bar that all units share.
#pragma once

#include "engine/assets/Fields.h"
#include "engine/render/Image.h"

namespace vesk {

class HPBar : public Component {
 public:
  void Describe(Fields& f) override {
    f("HpBar", HpBar);
    f("HpBarDamage", HpBarDamage);
  }

  Ref<Image> HpBar;
  /// Lies behind `HpBar`, and follows it down.
  Ref<Image> HpBarDamage;
};

}  // namespace vesk
