/// The hero sub-tab of the Card screen: the hero who fights, with one icon for each slot of equipment. From here the
/// player opens the hero list and draw, and each slot's list of pieces, and it makes the changes that their pop-ups
/// ask for: choosing a hero, levelling a piece up, putting it on and taking it off.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/Scripts/MasterDatas/Heroes/EquipmentInfo.h"

namespace vesk {

class Button;
class EquipmentView;
class HeroView;
class Label;
class OwnedEquipment;
class OwnedHero;
struct OwnedHeroData;
class PopUpEquipmentList;
class PopUpEquipmentProfile;

class HeroTabPresenter : public Component {
 public:
  /// One slot's icon.
  struct SlotEquipmentView {
    void Describe(Fields& f);

    EquipmentSlot Slot{};
    Ref<EquipmentView> IconView;
  };

  void Describe(Fields& f) override;

  void OpenHeroInfo(const OwnedHero& hero);
  void OnHeroValueChanged();
  void OnEquipmentValueChanged();
  void SetUpPopUpEquipmentList(EquipmentSlot slot, OwnedHeroData& hero);
  /// Opens what all the equipment gives together.
  void OnClickRuneInfoButton();

  void LvUp(const OwnedEquipment& item);
  void Equip(const OwnedEquipment& item);
  void Unequip(const OwnedEquipment& item);

 private:
  void Woke() override;
  void Enabled() override;
  void Disabled() override;

  void OpenHeroList();
  /// Fills the slot's list again and shows `item` in the profile once more, after a change to it.
  void Redraw(const OwnedEquipment& item);

  Ref<HeroView> _heroView;
  std::vector<SlotEquipmentView> _equipmentViews;
  Ref<Button> _heroInfoButton;
  Ref<Button> _equipInfoButton;
  /// The chosen hero's name and what the hero brings, beside the portrait.
  Ref<Label> _heroName;
  Ref<Label> _heroEffect;
  /// What the worn equipment adds to the hero, as the battle reads it.
  Ref<Label> _heroBoosts;
};

}  // namespace vesk
