/// The daily missions: a pattern for each day in turn, and the kinds of mission that the patterns are made of.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "framework/Events/Channels.h"
#include "framework/Localize/TextKey.h"

namespace vesk {

class MissionType : public Asset {
 public:
  void Describe(Fields& f) override;

  virtual std::string GetDescription(double targetCount) const;

  std::string Description;
  /// Takes the target as its one argument.
  TextKey DescriptionKey;
  /// The channel whose values count towards the mission.
  Ref<GameEventDouble> WatchEvent;
};

/// A mission about one soldier of the classic deck, whichever mode is being played.
class TypedSoldierMissionType : public MissionType {
 public:
  void Describe(Fields& f) override;
  void Check(ContentCheck& check) override;

  std::string GetDescription(double targetCount) const override;

 private:
  int _soldierTypeIndex = 0;
};

struct MissionData {
  void Describe(Fields& f);

  Ref<vesk::MissionType> MissionType;
  double TargetCount = 0;
  double RewardedGemAmount = 0;
};

struct MissionPattern {
  void Describe(Fields& f);

  std::vector<MissionData> Missions;
};

class MissionListInfo : public Asset {
 public:
  void Describe(Fields& f) override;

  /// Both the patterns and a pattern's missions repeat.
  const MissionData& GetMissionData(int patternIndex, int missionIndex) const;
  int GetDailyMissionCount(int patternIndex) const;

  std::vector<MissionPattern> Patterns;
};

}  // namespace vesk
