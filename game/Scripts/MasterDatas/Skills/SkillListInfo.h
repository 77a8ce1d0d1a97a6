/// The skills: powers that the player may use once a battle.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Template.h"
#include "engine/render/Sprite.h"
#include "game/Scripts/MasterDatas/Skills/SkillType.h"

namespace vesk {

class SkillInfo : public Asset {
 public:
  static constexpr int MaxLevel = 19;

  void Describe(Fields& f) override;
  void Check(ContentCheck& check) override;

  std::string NameKey() const;
  std::string DescriptionKey() const;

  /// The skill's strength, in a unit of its own.
  float Value(int lv) const { return ValueBase + ValueAdd * static_cast<float>(lv); }

  int ID = 0;
  vesk::SkillType SkillType{};
  std::string Name;
  std::string DescriptionFormat;
  /// It acts once, and does not last.
  bool IsOneShot = false;
  float DurationBase = 0;
  float ValueBase = 0;
  float ValueAdd = 0;
  Sprite Icon;
  /// What it puts on a unit or on the field: its mark, its decoy or its stone.
  Template<> Effect;
  /// Announces it over the whole field.
  Template<> Flourish;
  /// How the value is shown.
  int ViewKind = 0;
};

class SkillListInfo : public Asset {
 public:
  void Describe(Fields& f) override;
  void Check(ContentCheck& check) override;

  /// Null where there is none.
  const SkillInfo* GetSkillInfo(int id) const;
  const SkillInfo* GetSkillInfo(SkillType type) const;

  std::vector<Ref<SkillInfo>> SkillInfos;
  /// What the next draws give, before chance takes over. It is changed in memory only.
  std::vector<Ref<SkillInfo>> NextSkillQueue;
};

}  // namespace vesk
