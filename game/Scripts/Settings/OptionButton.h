/// Makes a button open the settings.
#pragma once

#include "engine/scene/Component.h"

namespace vesk {

class Button;

class OptionButton : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void Started() override;

  Ref<Button> _button;
};

}  // namespace vesk
