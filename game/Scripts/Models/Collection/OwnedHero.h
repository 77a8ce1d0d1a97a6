/// A hero or a piece of equipment that the player owns: its saved entry joined with its table entry. These views find
/// the saved entry anew on each use, so they stay good across a cloud restore.
#pragma once

#include <string>

#include "game/Scripts/MasterDatas/Heroes/HeroListInfo.h"

namespace vesk {

struct OwnedHeroData;

struct OwnedHeroSaveData {
  void Describe(Fields& f);

  int ID = 0;
  bool IsRead = false;  ///< The player has seen it.
  bool IsEquipped = false;
};

struct OwnedEquipmentSaveData {
  /// Each level takes one copy more than the one before, so this one takes fifty million copies, more than the dungeons
  /// drop in a thousand years. Levels and copies stop here.
  static constexpr int kMostLevel = 10'000;
  static constexpr int kMostCopies = kMostLevel * (kMostLevel + 3) / 2;

  void Describe(Fields& f);

  int ID = 0;
  int Lv = 0;        ///< From 0.
  int Progress = 0;  ///< Copies toward the next level.
  bool IsRead = false;
  bool IsEquipped = false;
};

class OwnedHero {
 public:
  OwnedHero(const IHeroInfo& info, OwnedHeroData& owner) : _info(&info), _owner(&owner) {}

  const IHeroInfo& Info() const { return *_info; }
  /// Throws if a restore has taken the hero away.
  OwnedHeroSaveData& Data() const;

  int ID() const { return _info->ID(); }
  const std::string& Name() const { return _info->Name(); }
  const vesk::BaseSoldierInfo& BaseSoldierInfo() const { return _info->BaseSoldierInfo(); }
  float HPRate() const { return _info->HPRate(); }
  float DamageRate() const { return _info->DamageRate(); }
  const Sprite& Icon() const { return _info->Icon(); }

  bool IsReaded() const { return Data().IsRead; }
  std::string Description() const;

 private:
  const IHeroInfo* _info;
  OwnedHeroData* _owner;
};

class OwnedEquipment {
 public:
  OwnedEquipment(const IEquipmentInfo& info, OwnedHeroData& owner) : _info(&info), _owner(&owner) {}

  const IEquipmentInfo& Info() const { return *_info; }
  /// Throws if a restore has taken the item away.
  OwnedEquipmentSaveData& Data() const;

  int ID() const { return _info->ID(); }
  EquipmentSlot Slot() const { return _info->Slot(); }
  EquipmentEffectType Effect() const { return _info->Effect(); }

  int Lv() const { return Data().Lv; }
  int Progress() const { return Data().Progress; }
  bool IsRead() const { return Data().IsRead; }

  float Value() const { return _info->Value(Lv()); }
  float NextValue() const { return _info->Value(Lv() + 1); }
  float ValuePassive() const { return _info->ValuePassive(Lv()); }
  float NextValuePassive() const { return _info->ValuePassive(Lv() + 1); }

  std::string Description() const { return _info->Description(Lv()); }
  /// Shows the gain as well, once the next level can be bought.
  std::string DescriptionPassive() const;

  int NeedCountForLvUp() const { return _info->NeedCountForLvUp(Lv()); }
  bool CanLvUp() const { return Lv() < OwnedEquipmentSaveData::kMostLevel && Progress() >= NeedCountForLvUp(); }
  /// Does nothing without enough copies.
  void LvUp();

 private:
  const IEquipmentInfo* _info;
  OwnedHeroData* _owner;
};

}  // namespace vesk
