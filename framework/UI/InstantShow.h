/// Hides a pop-over as soon as the player presses anywhere but on it: what lies in front of it at the press counts as
/// elsewhere.
#pragma once

#include "engine/scene/Component.h"

namespace vesk {

class InstantShow : public Component {
 private:
  void Step() override;
};

}  // namespace vesk
