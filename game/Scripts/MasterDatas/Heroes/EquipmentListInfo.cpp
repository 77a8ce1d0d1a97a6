/*
 * Finds equipment by slot and id, and checks that the lists are complete and consistent. Lookups
 * go through `FindList`, which gives null for a slot without a list; `ListOf` turns that null into
 * an exception for callers that need a reference.
 */
#include "game/Scripts/MasterDatas/Heroes/EquipmentListInfo.h"

#include "game/Scripts/MasterDatas/Lookup.h"
#include "game/Scripts/MasterDatas/TableChecks.h"

namespace vesk {

void EquipmentTypedListInfo::Describe(Fields& f) {
  f.Required("Slot", Slot);
  f("EmptyIcon", EmptyIcon);
  f("Items", Items);
}

void EquipmentListInfo::Describe(Fields& f) { f("Items", Items); }

void EquipmentListInfo::Check(ContentCheck& check) {
  for (const EnumName& slot : NamesOf(EquipmentSlot{})) {
    check.Require(FindList(static_cast<EquipmentSlot>(slot.number)), GetSource(),
                  "the slot " + std::string(slot.name) + " has no list");
  }
  for (const EquipmentTypedListInfo& list : Items) {
    // Ids are compared within one list only, so a weapon and a ring may both have id 7.
    RequireUniqueIds(check, *this, list.Items, [](const auto& item) { return item->ID(); });
    for (const Ref<EquipmentInfo>& item : list.Items) {
      check.Require(item->Slot() == list.Slot, item->GetSource(), "this piece is listed under another slot");
    }
  }
}

const EquipmentInfo* EquipmentListInfo::GetItem(EquipmentSlot slot, int id) const {
  const EquipmentTypedListInfo* list = FindList(slot);
  // Null stands for both a slot without a list and an id that the list lacks.
  return list ? FirstWhere(list->Items, [id](const EquipmentInfo& item) { return item.ID() == id; }) : nullptr;
}

const EquipmentTypedListInfo* EquipmentListInfo::FindList(EquipmentSlot slot) const {
  // If two lists name the same slot, only the first is found.
  return FirstWhere(Items, [slot](const EquipmentTypedListInfo& list) { return list.Slot == slot; });
}

const EquipmentTypedListInfo& EquipmentListInfo::ListOf(EquipmentSlot slot) const {
  if (const EquipmentTypedListInfo* list = FindList(slot)) return *list;
  throw std::out_of_range("the equipment table lacks the slot " + std::to_string(static_cast<int>(slot)));
}

void HeroEquipGachaData::Describe(Fields& f) {
  f("Data", Data);
  f.Check(!Data.empty(), "a pool needs something to draw");
}

}  // namespace vesk
