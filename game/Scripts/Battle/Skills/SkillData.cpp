/*
 * Gathers a skill's master data and the player's progress in it into one record for the views and
 * the battle. SetData copies the fields, Description words them in the player's language, and
 * EquippedSkills builds the records that go into battle.
 */
#include "game/Scripts/Battle/Skills/SkillData.h"

#include "engine/core/Numbers.h"
#include "framework/Architecture/MasterData.h"
#include "framework/Localize/Localizer.h"
#include "game/Scripts/MasterDatas/Skills/SkillListInfo.h"
#include "game/Scripts/Models/Collection/ModelOwnedSkills.h"

namespace vesk {
namespace {

constexpr int kViewAsPercent = 0;
constexpr int kViewAsSeconds = 1;

}  // namespace

SkillData::SkillData(const SkillInfo& skill, const OwnedSkillData& ownedSkillData, bool isEquipped, bool isNew) {
  SetData(skill, ownedSkillData, isEquipped, isNew);
}

void SkillData::SetData(const SkillInfo& skill, const OwnedSkillData& ownedSkillData, bool isEquipped, bool isNew) {
  ID = skill.ID;
  Skill = skill.SkillType;
  Name = Localizer::Localize(skill.NameKey());
  DescriptionFormat = skill.DescriptionKey();
  IsOneShot = skill.IsOneShot;
  Duration = skill.DurationBase;
  Value = skill.Value(ownedSkillData.Lv);
  // Value is that of the present level and Value2 that of the next, so their difference is what an
  // upgrade adds.
  Value2 = skill.Value(ownedSkillData.Lv + 1);
  Level = ownedSkillData.Lv;
  MaxLevel = SkillInfo::MaxLevel;
  Progress = ownedSkillData.Progress;
  MaxProgress = ownedSkillData.NeedCountForLvUp();
  Icon = skill.Icon;
  Effect = skill.Effect;
  Flourish = skill.Flourish;
  IsNew = isNew;
  IsEquipped = isEquipped;
  viewKind = skill.ViewKind;
}

std::string SkillData::Description() const {
  std::string value = GetValueStr(Value);
  // As a percentage, 0.25 now and 0.3 next read as 25% followed by a green (+5%).
  if (IsUpgradable()) value += Format("<color=#0F0>(+{0})</color>", GetValueStr(Value2 - Value));
  return Localizer::Localize(DescriptionFormat, value);
}

std::string SkillData::GetValueStr(double value) const {
  switch (viewKind) {
    // Rounded, since a difference such as 0.3 - 0.25 can come out just under 0.05 and would be cut
    // to 4%.
    case kViewAsPercent: return Format("{0}%", RoundToInt(value * 100));
    case kViewAsSeconds: return Format("{0:0.0}s", value);
    default: return ToText(value);
  }
}

std::vector<SkillData> EquippedSkills() {
  const OwnedSkillListData& skills = GetModel<ModelOwnedSkills>().Data;
  std::vector<SkillData> equipped;
  for (const int id : skills.Equipped) {
    const SkillInfo* info = GetData<SkillListInfo>().GetSkillInfo(id);
    const OwnedSkillData* owned = skills.Owneds.Find(id);
    // An equipped id without master data or without an owned record is passed over, so the result
    // may be shorter than the equipped list; the rest keep their order.
    if (info && owned) equipped.emplace_back(*info, *owned, /*isEquipped=*/true, /*isNew=*/false);
  }
  return equipped;
}

}  // namespace vesk
