/// All equipment by slot, and the pools from which it is drawn.
#pragma once

#include <vector>

#include "game/Scripts/MasterDatas/Heroes/EquipmentInfo.h"

namespace vesk {

struct EquipmentTypedListInfo {
  void Describe(Fields& f);

  EquipmentSlot Slot{};
  Sprite EmptyIcon;
  std::vector<Ref<EquipmentInfo>> Items;
};

class EquipmentListInfo : public Asset {
 public:
  void Describe(Fields& f) override;
  void Check(ContentCheck& check) override;

  /// These two throw for a slot that is not listed.
  const std::vector<Ref<EquipmentInfo>>& GetSlotItems(EquipmentSlot slot) const { return ListOf(slot).Items; }
  const Sprite& GetEmptyIcon(EquipmentSlot slot) const { return ListOf(slot).EmptyIcon; }

  /// Null where there is none.
  const EquipmentInfo* GetItem(EquipmentSlot slot, int id) const;

  std::vector<EquipmentTypedListInfo> Items;

 private:
  const EquipmentTypedListInfo* FindList(EquipmentSlot slot) const;
  const EquipmentTypedListInfo& ListOf(EquipmentSlot slot) const;
};

/// One pool. A draw takes any of its entries with equal chances.
struct HeroEquipGachaData {
  void Describe(Fields& f);

  std::vector<Ref<EquipmentInfo>> Data;
};

class EquipGachaInfo : public Asset {
 public:
  void Describe(Fields& f) override { f("Data", Data); }

  std::vector<HeroEquipGachaData> Data;
};

}  // namespace vesk
