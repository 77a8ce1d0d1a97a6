/// One skill up close: what it does now and at the next level, and the buttons that buy that level with copies, take
/// it into battle or leave it at home. It only shows the skill; the skill list makes the changes.
#pragma once

#include "engine/core/Signal.h"
#include "framework/Architecture/Flow/PopUp/PopUpBase.h"
#include "game/Scripts/Battle/Skills/SkillData.h"

namespace vesk {

class Label;
class ParticleSystem;
class SkillTileView;

class PopUpSkillProfile : public PopUpBase {
 public:
  void Describe(Fields& f) override;

  std::string_view Key() const override { return PopUpKey::SKILL_PROFILE; }

  void SetProfile(const SkillData& skill);
  /// Shows the button that undoes the current state.
  void SetEquipped(bool isEquipped);
  void PlayParticle();

  const SkillData& Shown() const { return _skillData; }

  Signal<const SkillData&> OnUpgrade;
  Signal<const SkillData&> OnEquip;
  Signal<const SkillData&> OnUnequip;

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
