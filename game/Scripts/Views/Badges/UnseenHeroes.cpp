#include "game/Scripts/Views/Badges/UnseenHeroes.h"

#include <algorithm>

#include "framework/Architecture/Models/Models.h"
#include "game/Scripts/Models/Collection/ModelOwnedHero.h"

namespace vesk {

// Both walk the tables, so what the save holds and the tables lack is never asked for.
bool HasUnseenHero() {
  return std::ranges::any_of(GetModel<ModelOwnedHero>().Data.GetHeroDataList(),
                             [](const OwnedHero& hero) { return !hero.IsReaded(); });
}

bool HasUnseenEquipment() {
  OwnedHeroData& heroes = GetModel<ModelOwnedHero>().Data;
  for (const auto& [slot, items] : heroes.Equipments) {
    const auto slotItems = heroes.GetSlotEquipmentData(slot);
    if (std::ranges::any_of(slotItems, [](const OwnedEquipment& item) { return !item.IsRead(); })) return true;
  }
  return false;
}

}  // namespace vesk
