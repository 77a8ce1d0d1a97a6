/*
 * Presents one owned piece and turns its three buttons into signals. `SetUP` keeps a copy of the
 * piece for the handlers to pass on; until it is first called there is none, and a press does
 * nothing. Levelling, equipping and unequipping are left to the listeners, and the result shows
 * only once `SetUP` is called again.
 */
#include "game/Scripts/PopUps/Heroes/PopUpEquipmentProfile.h"

#include "engine/assets/Fields.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "framework/Sound/SoundManager.h"
#include "game/Scripts/Views/Heroes/HeroEquipmentTileView.h"

namespace vesk {

void PopUpEquipmentProfile::Describe(Fields& f) {
  PopUpBase::Describe(f);
  f("equipmentView", _equipmentView);
  _texts.Describe(f);
  f("upgradeBtn", _upgradeBtn);
  f.Optional("buttonParticle", _buttonParticle);
  f("animObj", _animObj);
  f("equipBtn", _equipBtn);
  f("unequipBtn", _unequipBtn);
}

void PopUpEquipmentProfile::Started() {
  _upgradeBtn->OnClick.Add(this, &PopUpEquipmentProfile::Upgrade);
  _equipBtn->OnClick.Add(this, &PopUpEquipmentProfile::Equip);
  _unequipBtn->OnClick.Add(this, &PopUpEquipmentProfile::Unequip);
  PopUpBase::Started();
}

// Puts away what the last `PlayParticle` left active.
void PopUpEquipmentProfile::Enabled() { _animObj->SetActive(false); }

void PopUpEquipmentProfile::SetUP(const OwnedEquipment& equipment, const RarityListInfo& rarityListInfo) {
  _ownedEquipment = equipment;
  const bool isEquipped = equipment.Data().IsEquipped;
  _equipmentView->SetUP(equipment, isEquipped, {});
  _texts.Show(&equipment, rarityListInfo);
  _upgradeBtn->SetInteractable(equipment.CanLvUp());
  _equipBtn->GetNode().SetActive(!isEquipped);
  _unequipBtn->GetNode().SetActive(isEquipped);
}

void PopUpEquipmentProfile::PlayParticle() {
  if (_buttonParticle) _buttonParticle->Play();
  // Switched off first so that a repeated call enables the node anew.
  _animObj->SetActive(false);
  _animObj->SetActive(true);
  SoundManager::Instance()->Play("click");
}

void PopUpEquipmentProfile::Upgrade() {
  if (!_ownedEquipment) return;
  SoundManager::Instance()->Play("rank_up");
  // A listener may answer with `SetUP`, which overwrites `_ownedEquipment`. The local copy keeps
  // the piece unchanged until the signal has reached everyone.
  const OwnedEquipment shown = *_ownedEquipment;
  OnUpgrade.Raise(shown);
}

// The two buttons do not swap here, but when `SetUP` is given the piece with its changed state.
void PopUpEquipmentProfile::Equip() {
  if (!_ownedEquipment) return;
  const OwnedEquipment shown = *_ownedEquipment;
  OnEquip.Raise(shown);
}

void PopUpEquipmentProfile::Unequip() {
  if (!_ownedEquipment) return;
  const OwnedEquipment shown = *_ownedEquipment;
  OnUnequip.Raise(shown);
}

}  // namespace vesk
