/// One skill up close: what it does now and at the next level, and the buttons that buy that level with copies, take
/// it into battle or leave it at home. It only shows the skill; the skill list makes the changes.
#pragma once

#include "framework/Architecture/Flow/PopUp/PopUpBase.h"
#include "game/Scripts/Battle/Skills/SkillData.h"
#include "game/Scripts/Progression/Skills/SkillProfile.h"

namespace vesk {

class Label;
class ParticleSystem;
class SkillTileView;

class PopUpSkillProfile : public PopUpBase, public SkillProfile {
 public:
  void Describe(Fields& f) override;

  std::string_view Key() const override { return PopUpKey::SKILL_PROFILE; }

  void SetProfile(const SkillData& skill) override;
  void SetEquipped(bool isEquipped) override;
  void PlayParticle() override;

  const SkillData& Shown() const { return _skillData; }

 private:
  void Started() override;
  void Enabled() override;
  void Raise(Signal<const SkillData&>& signal);

  Ref<SkillTileView> _skillTileView;
  Ref<Label> _name;
  Ref<Label> _description;
  Ref<Button> _upgradeBtn;
  Ref<Button> _equipBtn;
  Ref<Button> _unequipBtn;
  Ref<ParticleSystem> _buttonParticle;
  Ref<Node> _animObj;
  SkillData _skillData;
};

}  // namespace vesk
