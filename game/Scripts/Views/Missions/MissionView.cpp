/*
 * Writes a mission's count, task, progress and reward into labels and tells an animator whether
 * the reward can be claimed. SetUP fills the labels and ends in SetClaimable, which also keeps the
 * flag in _isClaimable, so that Enabled can hand the animator the same state again whenever the
 * row is enabled.
 */
#include "game/Scripts/Views/Missions/MissionView.h"

#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Label.h"
#include "framework/Util/DoubleExtentions.h"

namespace vesk {

void MissionView::Describe(Fields& f) {
  f("missionCountText", _missionCountText);
  f("missionDescriptionText", _missionDescriptionText);
  f("missioTargetCount", _missioTargetCount);
  f("missionRewardText", _missionRewardText);
  f("animator", _animator);
}

void MissionView::SetUP(int totalMissionCount, int missionCount, const std::string& missionDescription,
                        double totalMissionTargetCount, double missionTargetCount, double missionReward,
                        bool isClaimable) {
  // The total is the first parameter but comes last in the text: mission 2 of 5 reads "2/5".
  _missionCountText->SetText(Format("{0}/{1}", missionCount, totalMissionCount));
  _missionDescriptionText->SetText(missionDescription);
  _missioTargetCount->SetText(ToBigNumString(missionTargetCount) + "/" + ToBigNumString(totalMissionTargetCount));
  _missionRewardText->SetText(ToBigNumString(missionReward));
  SetClaimable(isClaimable);
}

void MissionView::SetClaimable(bool isClaimable) {
  _isClaimable = isClaimable;
  _animator->SetBool("active", isClaimable);
}

}  // namespace vesk
