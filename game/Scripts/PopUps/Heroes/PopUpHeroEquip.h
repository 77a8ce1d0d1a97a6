/// One hero up close, with what the hero brings to a battle and the button that sends this hero from now on.
#pragma once

#include <optional>

#include "framework/Architecture/Flow/PopUp/PopUpBase.h"
#include "game/Scripts/Models/Collection/OwnedHero.h"

namespace vesk {

class Image;
class Label;

class PopUpHeroEquip : public PopUpBase {
 public:
  void Describe(Fields& f) override;

  std::string_view Key() const override { return PopUpKey::HERO_EQUIP; }

  void SetUP(const OwnedHero& shown);

  const std::optional<OwnedHero>& Shown() const { return hero; }

 private:
  void Started() override;
  void Equip();

  Ref<Image> _icon;
  Ref<Label> _name;
  Ref<Label> _effect;
  Ref<Button> _equipButton;
  /// Shown in place of the button for the hero who already fights.
  Ref<Node> _equippedSign;
  std::optional<OwnedHero> hero;
};

}  // namespace vesk
