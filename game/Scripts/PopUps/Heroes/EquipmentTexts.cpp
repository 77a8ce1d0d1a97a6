/*
 * Writes a piece of equipment, or an empty slot, into a set of widgets that the owning pop-up
 * lends it by calling `Describe` from its own.
 */
#include "game/Scripts/PopUps/Heroes/EquipmentTexts.h"

#include "engine/assets/Fields.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "framework/Localize/Localizer.h"
#include "game/Scripts/MasterDatas/Heroes/RarityListInfo.h"
#include "game/Scripts/Models/Collection/OwnedHero.h"

namespace vesk {

void EquipmentTexts::Describe(Fields& f) {
  f("name", name);
  f("rarity", rarity);
  f("effect", effect);
  f("effectPassives", effectPassives);
  f("rareImage", rareImage);
}

// Both branches set all four texts, so nothing of the piece shown before can linger.
void EquipmentTexts::Show(const OwnedEquipment* item, const RarityListInfo& rarities) const {
  rareImage->GetNode().SetActive(item != nullptr);
  if (!item) {
    name->SetText(Localizer::Localize("empty"));
    rarity->SetText("");
    effect->SetText("");
    effectPassives->SetText("");
    return;
  }
  name->SetText(Localizer::Localize(item->Info().NameKey()));
  // A rarity that the list does not know is tolerated: its label stays blank and the frame is
  // shown in white.
  const RarityData* rarityData = rarities.GetRarity(item->Info().Rarity());
  rarity->SetText(rarityData ? Localizer::Localize(rarityData->NameKey.name) : "");
  rareImage->SetColor(rarityData ? rarityData->Color : Color{1, 1, 1, 1});
  effect->SetText(item->Description());
  effectPassives->SetReadsTags(true);
  effectPassives->SetText(item->DescriptionPassive());
}

}  // namespace vesk
