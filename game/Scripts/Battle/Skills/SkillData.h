/// A skill that the player owns: its table entry at its saved level, as battles and screens use it.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/render/Sprite.h"
#include "game/Scripts/MasterDatas/Skills/SkillType.h"

namespace vesk {

class SkillInfo;
struct OwnedSkillData;

struct SkillData {
  SkillData() = default;
  SkillData(const SkillInfo& skill, const OwnedSkillData& ownedSkillData, bool isEquipped, bool isNew);

  void SetData(const SkillInfo& skill, const OwnedSkillData& ownedSkillData, bool isEquipped, bool isNew);

  bool IsUpgradable() const { return Level < MaxLevel && Progress >= MaxProgress; }
  /// Shows the gain as well, once the next level can be bought.
  std::string Description() const;
  std::string GetValueStr(double value) const;
  /// The player has looked at it.
  void Check() { IsNew = false; }

  int ID = 0;
  SkillType Skill{};
  std::string Name;
  /// A text key.
  std::string DescriptionFormat;
  bool IsOneShot = false;
  float Duration = 0;
  /// The strength, and for a lasting skill also its seconds.
  float Value = 0;
  /// `Value` at the next level.
  float Value2 = 0;
  int Level = 0;
  int MaxLevel = 0;
  int Progress = 0;
  int MaxProgress = 0;
  Sprite Icon;
  Template<> Effect;
  Template<> Flourish;
  bool IsNew = false;
  bool IsEquipped = false;
  int viewKind = 0;
};

/// The skills that the player takes into battle, in the order of their slots. An id that is not both owned and in the
/// table is left out.
std::vector<SkillData> EquippedSkills();

}  // namespace vesk
