/// The player's place in the day's chain of missions.
#pragma once

#include "engine/core/DateTime.h"
#include "framework/Architecture/Models/SaveModel.h"

namespace vesk {

/// A saved mission that the table lacks, or an amount below nought, counts as damage.
struct MissionProgressData {
  void Describe(Fields& f);

  /// No missions have been drawn yet.
  bool IsFirst() const { return LastSetAt == DateTime::MinValue(); }
  void Reset(DateTime setAt, int missionPatternIndex);

  DateTime LastSetAt;
  double TargetCount = 0;  ///< Counted toward the current mission.
  int MissionPatternIndex = 0;
  int DailyMissionIndex = 0;  ///< The pattern's length once all are done.
};

class ModelMissionProgress : public SaveModel<MissionProgressData> {
 public:
  ModelMissionProgress() : SaveModel("MissionProgress", SecondLoad::IsIgnored) {}
};

}  // namespace vesk
