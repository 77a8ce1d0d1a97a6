/*
 * Saves the place in the chain, checks it against the mission table, and puts the player at the
 * start of a newly drawn pattern.
 */
#include "game/Scripts/Models/Missions/ModelMissionProgress.h"

#include <cmath>

#include "framework/Architecture/MasterData.h"
#include "game/Scripts/MasterDatas/Missions/MissionListInfo.h"

namespace vesk {

void MissionProgressData::Describe(Fields& f) {
  f("LastSetAt", LastSetAt);
  f("TargetCount", TargetCount);
  f("MissionPatternIndex", MissionPatternIndex);
  f("DailyMissionIndex", DailyMissionIndex);
  const MissionListInfo& missions = GetData<MissionListInfo>();
  // The pattern is tested first, so the count is asked only for one that exists. The upper end is
  // included: with five missions, index 5 means all are done.
  f.Check(MissionPatternIndex >= 0 && MissionPatternIndex < std::ssize(missions.Patterns) && DailyMissionIndex >= 0 &&
              DailyMissionIndex <= missions.GetDailyMissionCount(MissionPatternIndex),
          "the table has no such mission");
  f.Check(TargetCount >= 0 && std::isfinite(TargetCount), "nothing counts below nought");
}

// The fields not named here return to their defaults, so the index and the amount counted start
// again at 0.
void MissionProgressData::Reset(DateTime setAt, int missionPatternIndex) {
  *this = {.LastSetAt = setAt, .MissionPatternIndex = missionPatternIndex};
}

}  // namespace vesk
