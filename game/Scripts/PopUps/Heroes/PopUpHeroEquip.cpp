/*
 * Shows one owned hero and, on a tap, makes that hero the one who fights. SetUP fills the view and
 * keeps a copy of the hero; the button's handler hands that copy to the owned heroes, saves and
 * closes, and does nothing until SetUP has run.
 */
#include "game/Scripts/PopUps/Heroes/PopUpHeroEquip.h"

#include "engine/assets/Fields.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Architecture/Models/Models.h"
#include "framework/Localize/Localizer.h"
#include "game/Scripts/Models/Collection/ModelOwnedHero.h"

namespace vesk {

void PopUpHeroEquip::Describe(Fields& f) {
  PopUpBase::Describe(f);
  f("icon", _icon);
  f("name", _name);
  f("effect", _effect);
  f("equipButton", _equipButton);
  f.Optional("equippedSign", _equippedSign);
}

void PopUpHeroEquip::Started() {
  PopUpBase::Started();
  _equipButton->OnClick.Add(this, &PopUpHeroEquip::Equip);
}

void PopUpHeroEquip::SetUP(const OwnedHero& shown) {
  hero = shown;
  _icon->SetSprite(shown.Icon());
  _name->SetText(Localizer::Localize(shown.BaseSoldierInfo().NameKey.name));
  _effect->SetText(shown.Description());
  const bool isEquipped = shown.Data().IsEquipped;
  // A layout without the sign keeps its button even for the hero who already fights, so that one
  // of the two is on show.
  _equipButton->GetNode().SetActive(!isEquipped || !_equippedSign);
  if (_equippedSign) _equippedSign->SetActive(isEquipped);
}

void PopUpHeroEquip::Equip() {
  if (!hero) return;
  GetModel<ModelOwnedHero>().Data.EquipHero(*hero);
  // The choice holds for the next battle even if the game is closed at once.
  GetModel<ModelOwnedHero>().Save();
  Models::Instance()->Save();
  Close();
}

}  // namespace vesk
