/// Holds a battle's skills, starts each at most once, and times those that last. Its listeners give them effect.
#pragma once

#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/Signal.h"
#include "game/Scripts/Battle/IUpdate.h"
#include "game/Scripts/Battle/Skills/SkillData.h"

namespace vesk {

class SkillPlayer : public Object, public IUpdate {
 public:
  /// Makes these skills usable. Those that are running are dropped, without `OnEnd`.
  void SetUP(const std::vector<SkillData>& skillDatas);
  int SkillCount() const { return static_cast<int>(_skills.size()); }

  /// Does nothing for a skill that is not held, or has been used.
  void Play(SkillType skill);
  void End(SkillType skill);
  bool IsPlaying(SkillType skill) const { return _playingLeftTimes.Contains(skill); }

  void UPD(float deltaTime) override;
  bool IsKilled() const override { return false; }

  Signal<const SkillData&> OnStart;
  /// Only a lasting skill ends.
  Signal<const SkillData&> OnEnd;
  /// With the seconds that are left.
  Signal<const SkillData&, float> OnTimePlayingTimeChanged;

  OrderedMap<SkillType, SkillData> UsedSkills;

 private:
  OrderedMap<SkillType, SkillData> _skills;
  OrderedMap<SkillType, float> _playingLeftTimes;
};

}  // namespace vesk
