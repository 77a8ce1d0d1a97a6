/// What the battle asks of the upgrade badge as it sets up, to point once at the upgrade tab: whether the player can
/// afford an upgrade now. The badge, which knows the prices, answers.
#pragma once

#include "engine/scene/Component.h"

namespace vesk {

class UpgradeBadge : public Component {
 public:
  virtual bool IsUpgradable() const = 0;
};

}  // namespace vesk
