/*
 * Shows a copy of one skill and turns button presses into signals that carry that copy. Whoever
 * listens makes the change and answers through SetProfile, SetEquipped or PlayParticle.
 */
#include "game/Scripts/PopUps/Skills/PopUpSkillProfile.h"

#include "engine/assets/Fields.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Sound/SoundManager.h"
#include "game/Scripts/Views/Skills/SkillTileView.h"

namespace vesk {

void PopUpSkillProfile::Describe(Fields& f) {
  PopUpBase::Describe(f);
  f("skillTileView", _skillTileView);
  f("name", _name);
  f("description", _description);
  f("upgradeBtn", _upgradeBtn);
  f("equipBtn", _equipBtn);
  f("unequipBtn", _unequipBtn);
  f.Optional("buttonParticle", _buttonParticle);
  f("animObj", _animObj);
}

void PopUpSkillProfile::Started() {
  _upgradeBtn->OnClick.Add(this, [this] {
    SoundManager::Instance()->Play("rank_up");
    Raise(OnUpgrade);
  });
  _equipBtn->OnClick.Add(this, [this] { Raise(OnEquip); });
  _unequipBtn->OnClick.Add(this, [this] { Raise(OnUnequip); });
  PopUpBase::Started();
}

// The effect object stays off after each opening until PlayParticle turns it on.
void PopUpSkillProfile::Enabled() { _animObj->SetActive(false); }

// A copy: the handler shows the skill afresh.
void PopUpSkillProfile::Raise(Signal<const SkillData&>& signal) {
  const SkillData shown = _skillData;
  signal.Raise(shown);
}

void PopUpSkillProfile::SetProfile(const SkillData& skill) {
  _skillData = skill;
  _skillTileView->SetUP(skill, true, {});
  _name->SetText(skill.Name);
  // Set before the text, so that the tags in the description are already read when it arrives.
  _description->SetReadsTags(true);
  _description->SetText(skill.Description());
  _upgradeBtn->SetInteractable(skill.IsUpgradable());
  SetEquipped(skill.IsEquipped);
}

// Swaps the two buttons, of which one shows at a time. _skillData keeps the IsEquipped that it
// came with until the next SetProfile.
void PopUpSkillProfile::SetEquipped(bool isEquipped) {
  _equipBtn->GetNode().SetActive(!isEquipped);
  _unequipBtn->GetNode().SetActive(isEquipped);
}

void PopUpSkillProfile::PlayParticle() {
  if (_buttonParticle) _buttonParticle->Play();
  // Turned off and on again, so that a second upgrade in a row restarts an effect that is still
  // active.
  _animObj->SetActive(false);
  _animObj->SetActive(true);
  SoundManager::Instance()->Play("click");
}

}  // namespace vesk
