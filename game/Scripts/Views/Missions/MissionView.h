/// The row of the current daily mission: its number, its task, how far along it is and what it pays.
#pragma once

#include <string>

#include "game/Scripts/Missions/MissionRow.h"

namespace vesk {

class Animator;
class Label;

class MissionView : public MissionRow {
 public:
  void Describe(Fields& f) override;

  void SetUP(int totalMissionCount, int missionCount, const std::string& missionDescription,
             double totalMissionTargetCount, double missionTargetCount, double missionReward,
             bool isClaimable) override;
  void SetClaimable(bool isClaimable);

 private:
  void Enabled() override { SetClaimable(_isClaimable); }

  Ref<Label> _missionCountText;
  Ref<Label> _missionDescriptionText;
  Ref<Label> _missioTargetCount;
  Ref<Label> _missionRewardText;
  Ref<Animator> _animator;
  bool _isClaimable = false;
};

}  // namespace vesk
