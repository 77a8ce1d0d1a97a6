/// The side of the skill profile that the skill list works with: the list shows one of its skills there and hears what
/// the profile's buttons ask for. The profile pop-up takes this side, so the list reaches it without naming a pop-up.
#pragma once

#include "engine/core/Signal.h"
#include "game/Scripts/Battle/Skills/SkillData.h"

namespace vesk {

class SkillProfile {
 public:
  virtual void SetProfile(const SkillData& skill) = 0;
  /// Shows the button that undoes the current state.
  virtual void SetEquipped(bool isEquipped) = 0;
  virtual void PlayParticle() = 0;

  Signal<const SkillData&> OnUpgrade;
  Signal<const SkillData&> OnEquip;
  Signal<const SkillData&> OnUnequip;

 protected:
  SkillProfile() = default;
  ~SkillProfile() = default;
};

}  // namespace vesk
