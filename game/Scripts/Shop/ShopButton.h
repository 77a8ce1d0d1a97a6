/// A button that leads to the shop's footer tab, from wherever it sits.
#pragma once

#include "engine/scene/Component.h"

namespace vesk {

class Button;

class ShopButton : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void Woke() override;
  void OnClick();

  Ref<Button> _button;
};

}  // namespace vesk
