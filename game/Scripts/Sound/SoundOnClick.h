/// Makes the button on its node click.
#pragma once

#include "engine/scene/Component.h"

namespace vesk {

class SoundOnClick : public Component {
 private:
  void Started() override;
};

}  // namespace vesk
