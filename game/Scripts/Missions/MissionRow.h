/// The side of the daily mission's row that the missions work with: they write the current mission there, and show or
/// hide the row. The row's view takes this side, so the missions reach it without naming a view.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vesk {

class MissionRow : public Component {
 public:
  virtual void SetUP(int totalMissionCount, int missionCount, const std::string& missionDescription,
                     double totalMissionTargetCount, double missionTargetCount, double missionReward,
                     bool isClaimable) = 0;
};

}  // namespace vesk
