/*
 * Keeps the saved heroes and equipment, and joins them with the master tables for whoever asks.
 * The methods that change Heroes or Equipments raise that map's signal afterwards, once per call.
 * Lookups that give an OwnedHero or OwnedEquipment hand out views with a pointer to this object,
 * so it must outlive them. The loading check refuses states such as two worn items in one slot,
 * and the lookups for the selected hero or item rely on that by stopping at the first match.
 */
#include "game/Scripts/Models/Collection/ModelOwnedHero.h"

#include <algorithm>

#include "framework/Architecture/MasterData.h"
#include "game/Scripts/MasterDatas/Heroes/EquipmentListInfo.h"

namespace vesk {
namespace {

/// Applies `change` to every item of the slot and announces it, unless nothing was ever owned there.
template <class Change>
void ChangeSlot(OwnedHeroData& owned, EquipmentSlot slot, Change change) {
  // Find adds nothing, whereas a subscript would leave an empty slot in the save.
  OwnedHeroData::SlotItems* items = owned.Equipments.Find(slot);
  if (!items) return;
  for (auto& entry : *items) change(entry.second);
  owned.OnEquipmentValueChanged.Raise();
}

template <class ValueOf>
float SumOverEquipment(const OwnedHeroData& owned, ValueOf valueOf) {
  float sum = 0;
  for (const auto& [slot, items] : owned.Equipments) {
    for (const auto& [id, item] : items) {
      if (const IEquipmentInfo* info = OwnedHeroData::GetEquipmentInfo(slot, id)) sum += valueOf(*info, item);
    }
  }
  return sum;
}

}  // namespace

void OwnedHeroData::Describe(Fields& f) {
  f("Heroes", Heroes);
  f("Equipments", Equipments);
  // No equipped hero at all is valid too, as UnEquipHero leaves it so.
  f.Check(std::ranges::all_of(Heroes, [](const auto& entry) { return entry.first == entry.second.ID; }) &&
              std::ranges::count_if(Heroes, [](const auto& entry) { return entry.second.IsEquipped; }) <= 1,
          "a hero is kept under its own id, and one at most fights");
  f.Check(HasSixSlotsWornOnceEach(), "equipment is kept in one of the six slots under its own id, and one is worn");
}

bool OwnedHeroData::HasSixSlotsWornOnceEach() const {
  return std::ranges::all_of(Equipments, [](const auto& slot) {
    const auto& [kind, items] = slot;
    // The range leans on the enum's order, with Weapon first and Ring last. A slot kind added
    // outside these two would make saves that hold it count as damaged.
    return kind >= EquipmentSlot::Weapon && kind <= EquipmentSlot::Ring &&
           std::ranges::all_of(items, [](const auto& entry) { return entry.first == entry.second.ID; }) &&
           std::ranges::count_if(items, [](const auto& entry) { return entry.second.IsEquipped; }) <= 1;
  });
}

OwnedHeroSaveData& OwnedHeroData::AddHero(int id) {
  // The subscript makes the entry when it is new. A hero owned already keeps its flags, and what
  // the caller then changes through the returned reference raises no signal.
  OwnedHeroSaveData& hero = Heroes[id];
  hero.ID = id;
  OnHeroValueChanged.Raise();
  return hero;
}

std::optional<OwnedHero> OwnedHeroData::GetHeroData(int id) {
  const IHeroInfo* info = Heroes.Contains(id) ? GetData<HeroListInfo>().GetItem(id) : nullptr;
  if (!info) return std::nullopt;
  return OwnedHero(*info, *this);
}

std::vector<OwnedHero> OwnedHeroData::GetHeroDataList() {
  std::vector<OwnedHero> heroes;
  for (const auto& info : GetData<HeroListInfo>().Items) {
    if (Heroes.Contains(info->ID())) heroes.emplace_back(*info, *this);
  }
  return heroes;
}

std::optional<OwnedHero> OwnedHeroData::GetSelectedHeroFirst() {
  for (const auto& [id, hero] : Heroes) {
    // The search ends here even if the table lacks this hero, and the result is then empty.
    if (hero.IsEquipped) return GetHeroData(id);
  }
  return std::nullopt;
}

void OwnedHeroData::EquipHero(const OwnedHero& ownedHero) {
  for (auto& [id, hero] : Heroes) {
    // One pass both sets and clears the flags, so two heroes can't stay equipped. An id that isn't
    // owned would leave none equipped.
    hero.IsEquipped = id == ownedHero.ID();
    if (hero.IsEquipped) hero.IsRead = true;
  }
  OnHeroValueChanged.Raise();
}

void OwnedHeroData::UnEquipHero() {
  for (auto& entry : Heroes) entry.second.IsEquipped = false;
  OnHeroValueChanged.Raise();
}

void OwnedHeroData::ReadHero(int id) {
  OwnedHeroSaveData* hero = Heroes.Find(id);
  if (!hero) return;
  hero->IsRead = true;
  OnHeroValueChanged.Raise();
}

OwnedEquipmentSaveData& OwnedHeroData::AddProgress(EquipmentSlot slot, int id, int count) {
  // Must be asked before the subscript below, which creates the entry and would make every item
  // look owned.
  const bool isNew = !GetOwnedEquipment(slot, id);
  OwnedEquipmentSaveData& item = Equipments[slot][id];
  item.ID = id;
  // A count of 3 gives 2 copies for a new item and 3 for an owned one. A count of 0 still adds a
  // new item, with no progress, and a negative count takes nothing away.
  const int copies = isNew ? std::max(count - 1, 0) : std::max(count, 0);
  // Comparing with the room that is left, and not with the sum, avoids an overflow and keeps
  // Progress within what the loading check accepts. With 2 copies of room and 5 to add, it adds 2.
  item.Progress += std::min(copies, OwnedEquipmentSaveData::kMostCopies - item.Progress);
  OnEquipmentValueChanged.Raise();
  return item;
}

OwnedEquipmentSaveData* OwnedHeroData::GetOwnedEquipment(EquipmentSlot slot, int id) {
  SlotItems* items = Equipments.Find(slot);
  return items ? items->Find(id) : nullptr;
}

const IEquipmentInfo* OwnedHeroData::GetEquipmentInfo(EquipmentSlot slot, int id) {
  return GetData<EquipmentListInfo>().GetItem(slot, id);
}

std::optional<OwnedEquipment> OwnedHeroData::GetEquipmentData(EquipmentSlot slot, int id) {
  const IEquipmentInfo* info = GetOwnedEquipment(slot, id) ? GetEquipmentInfo(slot, id) : nullptr;
  if (!info) return std::nullopt;
  return OwnedEquipment(*info, *this);
}

std::vector<OwnedEquipment> OwnedHeroData::GetSlotEquipmentData(EquipmentSlot slot) {
  std::vector<OwnedEquipment> items;
  for (const auto& info : GetData<EquipmentListInfo>().GetSlotItems(slot)) {
    if (GetOwnedEquipment(slot, info->ID())) items.emplace_back(*info, *this);
  }
  return items;
}

std::optional<OwnedEquipment> OwnedHeroData::GetSelectedEquipmentFirst(EquipmentSlot slot) {
  if (const SlotItems* items = Equipments.Find(slot)) {
    for (const auto& [id, item] : *items) {
      if (item.IsEquipped) return GetEquipmentData(slot, id);
    }
  }
  return std::nullopt;
}

void OwnedHeroData::Equip(EquipmentSlot slot, int id) {
  // Comparing every item with the id takes off the others in the same step. An id that isn't owned
  // in the slot leaves the slot bare.
  ChangeSlot(*this, slot, [id](OwnedEquipmentSaveData& item) { item.IsEquipped = item.ID == id; });
}

void OwnedHeroData::Unequip(EquipmentSlot slot, int id) {
  ChangeSlot(*this, slot, [id](OwnedEquipmentSaveData& item) {
    if (item.ID == id) item.IsEquipped = false;
  });
}

void OwnedHeroData::ReadEquipment(EquipmentSlot slot, int id) {
  OwnedEquipmentSaveData* item = GetOwnedEquipment(slot, id);
  if (!item) return;
  item->IsRead = true;
  OnEquipmentValueChanged.Raise();
}

void OwnedHeroData::ReadSlotEquipment(EquipmentSlot slot) {
  // Going through the whole slot at once raises one signal, where ReadEquipment for each item
  // would raise one apiece.
  ChangeSlot(*this, slot, [](OwnedEquipmentSaveData& item) { item.IsRead = true; });
}

float OwnedHeroData::GetHeroEquipmentEffect(EquipmentEffectType effect) const {
  return SumOverEquipment(*this, [effect](const IEquipmentInfo& info, const OwnedEquipmentSaveData& item) {
    // With one worn item at most in a slot, six slots add up to six values here.
    return item.IsEquipped && info.Effect() == effect ? info.Value(item.Lv) : 0;
  });
}

float OwnedHeroData::GetEquipmentPassiveEffectTotal(EquipmentPassiveEffectType effect) const {
  return SumOverEquipment(*this, [effect](const IEquipmentInfo& info, const OwnedEquipmentSaveData& item) {
    return info.EffectPassive() == effect ? info.ValuePassive(item.Lv) : 0;
  });
}

}  // namespace vesk
