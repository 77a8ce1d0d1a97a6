/*
 * Reads and writes the saved entries through views that hold only table info and an owner, and
 * look the entry up by id each time.
 */
#include "game/Scripts/Models/Collection/OwnedHero.h"

#include "framework/Localize/Localizer.h"
#include "game/Scripts/Models/Collection/ModelOwnedHero.h"

namespace vesk {

void OwnedHeroSaveData::Describe(Fields& f) {
  f("ID", ID);
  f("IsRead", IsRead);
  f("IsEquipped", IsEquipped);
}

void OwnedEquipmentSaveData::Describe(Fields& f) {
  f("ID", ID);
  f("Lv", Lv);
  f("Progress", Progress);
  f("IsRead", IsRead);
  f("IsEquipped", IsEquipped);
  f.Check(Lv >= 0 && Lv <= kMostLevel && Progress >= 0 && Progress <= kMostCopies,
          "no piece of equipment reaches so high a level, or holds so many copies");
}

OwnedHeroSaveData& OwnedHero::Data() const { return _owner->Heroes.At(ID()); }

std::string OwnedHero::Description() const { return Localizer::Localize("hero_description", DamageRate(), HPRate()); }

OwnedEquipmentSaveData& OwnedEquipment::Data() const { return _owner->Equipments.At(Slot()).At(ID()); }

std::string OwnedEquipment::DescriptionPassive() const {
  // At the top level CanLvUp is false, so no text is asked for a level past it.
  return CanLvUp() ? _info->DescriptionPassive(Lv(), Lv() + 1) : _info->DescriptionPassive(Lv());
}

void OwnedEquipment::LvUp() {
  if (!CanLvUp()) return;
  // The price depends on the level, so it is paid before the level rises. With 7 copies and a
  // price of 5, 2 remain.
  Data().Progress -= NeedCountForLvUp();
  ++Data().Lv;
}

}  // namespace vesk
