/// The player's heroes, one of whom fights beside the army, and the equipment of the six slots.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Signal.h"
#include "framework/Architecture/Models/SaveModel.h"
#include "game/Scripts/Models/Collection/OwnedHero.h"

namespace vesk {

/// What is owned but missing from the tables stays in the save, and is left out of every view and sum. A level, a slot
/// or a choice that no play could make counts as damage.
struct OwnedHeroData {
  using SlotItems = OrderedMap<int, OwnedEquipmentSaveData>;

  void Describe(Fields& f);

  // Heroes

  /// Raises `OnHeroValueChanged` even for a hero that is owned already.
  OwnedHeroSaveData& AddHero(int id);
  std::optional<OwnedHero> GetHeroData(int id);
  /// In the table's order.
  std::vector<OwnedHero> GetHeroDataList();
  std::optional<OwnedHero> GetSelectedHeroFirst();
  /// Also marks the hero as read.
  void EquipHero(const OwnedHero& ownedHero);
  void UnEquipHero();
  void ReadHero(int id);

  // Equipment

  /// The first copy of an item is the item itself, and no progress.
  OwnedEquipmentSaveData& AddProgress(EquipmentSlot slot, int id, int count);
  /// These two give null where there is none.
  OwnedEquipmentSaveData* GetOwnedEquipment(EquipmentSlot slot, int id);
  static const IEquipmentInfo* GetEquipmentInfo(EquipmentSlot slot, int id);
  std::optional<OwnedEquipment> GetEquipmentData(EquipmentSlot slot, int id);
  /// In the table's order.
  std::vector<OwnedEquipment> GetSlotEquipmentData(EquipmentSlot slot);
  std::optional<OwnedEquipment> GetSelectedEquipmentFirst(EquipmentSlot slot);
  /// Takes off what was worn in that slot.
  void Equip(EquipmentSlot slot, int id);
  void Unequip(EquipmentSlot slot, int id);
  void ReadEquipment(EquipmentSlot slot, int id);
  void ReadSlotEquipment(EquipmentSlot slot);

  /// The sum over the items that are worn.
  float GetHeroEquipmentEffect(EquipmentEffectType effect) const;
  /// The sum over all items, worn or not.
  float GetEquipmentPassiveEffectTotal(EquipmentPassiveEffectType effect) const;

  OrderedMap<int, OwnedHeroSaveData> Heroes{{0, {.IsEquipped = true}}};
  OrderedMap<EquipmentSlot, SlotItems> Equipments;

  Signal<> OnHeroValueChanged;
  Signal<> OnEquipmentValueChanged;

 private:
  bool HasSixSlotsWornOnceEach() const;
};

class ModelOwnedHero : public SaveModel<OwnedHeroData> {
 public:
  ModelOwnedHero() : SaveModel("OwnedHero") {}
};

}  // namespace vesk
