/// One line of the event's mission list.
#pragma once

#include <string>

#include "engine/render/Sprite.h"

namespace vesk {

struct EventMissionListItemViewData {
  std::string Description;
  Sprite RewardIcon;
  int Reward = 0;
  bool IsClaimed = false;
};

}  // namespace vesk
