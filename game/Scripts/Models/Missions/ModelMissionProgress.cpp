#include "game/Scripts/Models/Missions/ModelMissionProgress.h"

namespace vesk {

void MissionProgressData::Describe(Fields& f) {
  f("LastSetAt", LastSetAt);
  f("TargetCount", TargetCount);
  f("MissionPatternIndex", MissionPatternIndex);
  f("DailyMissionIndex", DailyMissionIndex);
}

void MissionProgressData::Reset(DateTime setAt, int missionPatternIndex) {
  *this = {.LastSetAt = setAt, .MissionPatternIndex = missionPatternIndex};
}

}  // namespace vesk
