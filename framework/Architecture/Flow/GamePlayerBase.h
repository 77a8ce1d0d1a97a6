/// The base that a game may give to its player's components.
#pragma once

#include "engine/scene/Component.h"

namespace vesk {

class GamePlayerBase : public Component {
 protected:
  GamePlayerBase() = default;
};

}  // namespace vesk
