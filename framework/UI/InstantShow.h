/// Hides a pop-over as soon as the player presses anywhere but on its collider.
#pragma once

#include "engine/scene/Component.h"

namespace vesk {

class InstantShow : public Component {
 private:
  void Step() override;
};

}  // namespace vesk
