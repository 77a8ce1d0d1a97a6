/// One piece of equipment up close: what it gives, and the buttons that level it up with copies, put it on and take
/// it off. It only shows the piece and raises its callbacks; the hero tab makes the change and shows it again.
#pragma once

#include <optional>

#include "engine/core/Signal.h"
#include "framework/Architecture/Flow/PopUp/PopUpBase.h"
#include "game/Scripts/Models/Collection/OwnedHero.h"
#include "game/Scripts/PopUps/Heroes/EquipmentTexts.h"

namespace vesk {

class HeroEquipmentTileView;
class ParticleSystem;
class RarityListInfo;

class PopUpEquipmentProfile : public PopUpBase {
 public:
  void Describe(Fields& f) override;

  std::string_view Key() const override { return PopUpKey::EQUIPMENT_PROFILE; }

  void SetUP(const OwnedEquipment& equipment, const RarityListInfo& rarityListInfo);
  /// The sparks, the level-up flash and a click, as the card and skill profiles celebrate. A piece's level-up plays
  /// none of them: the upgrade button's own sound answers it.
  void PlayParticle();

  const std::optional<OwnedEquipment>& Shown() const { return _ownedEquipment; }

  Signal<const OwnedEquipment&> OnUpgrade;
  Signal<const OwnedEquipment&> OnEquip;
  Signal<const OwnedEquipment&> OnUnequip;

 private:
  void Started() override;
  void Enabled() override;
  /// Each raises its callback with a copy, since the handler shows the piece afresh.
  void Upgrade();
  void Equip();
  void Unequip();

  Ref<HeroEquipmentTileView> _equipmentView;
  EquipmentTexts _texts;
  Ref<Button> _upgradeBtn;
  Ref<ParticleSystem> _buttonParticle;
  Ref<Node> _animObj;
  Ref<Button> _equipBtn;
  Ref<Button> _unequipBtn;
  std::optional<OwnedEquipment> _ownedEquipment;
};

}  // namespace vesk
