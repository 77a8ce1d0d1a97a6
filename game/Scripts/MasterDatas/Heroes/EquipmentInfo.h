/// A piece of hero equipment: an active effect on the hero, and a passive one on all of the player's units.
#pragma once

#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/Fields.h"
#include "engine/render/Sprite.h"
#include "framework/Localize/TextKey.h"

namespace vesk {

// The text keys use these numbers as positions in the `NamesOf` list, so a new slot goes at the
// same place in both. `EquipmentListInfo::Check` also requires a list for every named slot.
enum class EquipmentSlot { Weapon = 0, Weapon2 = 1, Armor = 2, Helmet = 3, Necklace = 4, Ring = 5 };
// The lower-case name ends up in the description's text key, so renaming an entry in `NamesOf`
// changes the key that is looked up.
enum class EquipmentEffectType { HP = 0, Damage = 1, Critical = 2, MoveSpeed = 3 };
enum class EquipmentPassiveEffectType { AllVesksHPRate = 0, AllVesksDamageRate = 1 };

// The argument only selects the overload; its value is not used.
EnumNames NamesOf(EquipmentSlot);
EnumNames NamesOf(EquipmentEffectType);
EnumNames NamesOf(EquipmentPassiveEffectType);

// An active effect. Pieces refer to it by `Ref`, so several can share one.
class EquipmentEffectTypeInfo : public Asset {
 public:
  void Describe(Fields& f) override;

  // `IEquipmentInfo::Description` does not use this; it builds a key from the effect's type.
  std::string DescriptionFormat;
  EquipmentEffectType EffectType{};
};

// The passive counterpart, which names its text key itself instead of having it built from the
// type.
class EquipmentPassiveEffectTypeInfo : public Asset {
 public:
  void Describe(Fields& f) override;

  std::string DescriptionFormat;
  // The passive descriptions are localized through this key.
  TextKey DescriptionKey;
  EquipmentPassiveEffectType EffectType{};
};

/// Values are fractions. The texts that take two levels show the gain from the first to the second.
class IEquipmentInfo {
 public:
  virtual ~IEquipmentInfo() = default;

  virtual int ID() const = 0;
  virtual const std::string& Name() const = 0;
  virtual const std::string& DescriptionFormat() const = 0;
  /// A key, unlike `DescriptionFormat`.
  virtual const std::string& DescriptionFormatPassive() const = 0;
  virtual int Rarity() const = 0;
  virtual const Sprite& Icon() const = 0;
  virtual EquipmentSlot Slot() const = 0;
  virtual EquipmentEffectType Effect() const = 0;
  virtual EquipmentPassiveEffectType EffectPassive() const = 0;
  virtual float ValueBase() const = 0;
  virtual float ValueAdd() const = 0;
  virtual float ValuePassiveBase() const = 0;
  virtual float ValuePassiveAdd() const = 0;

  // Built from slot and id; `Name` plays no part in it.
  std::string NameKey() const;
  std::string DescriptionFormatKey() const;
  // Linear, with the bare base at level 0: a base of 0.1 and 0.02 a level give 0.2 at level 5,
  // shown as 20%.
  float Value(int lv) const { return ValueBase() + ValueAdd() * static_cast<float>(lv); }
  float ValuePassive(int lv) const { return ValuePassiveBase() + ValuePassiveAdd() * static_cast<float>(lv); }
  /// The copies that the step from `lv` to the next takes.
  static int NeedCountForLvUp(int lv) { return lv + 2; }

  std::string Description(int lv) const;
  // `lv2` may be any level, not just the one after `lv`.
  std::string Description(int lv, int lv2) const;
  std::string DescriptionPassive(int lv) const;
  std::string DescriptionPassive(int lv, int lv2) const;
};

// Implements the getters on top of the table's fields. Those for the effects read through
// `_effect` and `_effectPassive`, so both references must be set before a description is asked
// for.
class EquipmentInfo : public Asset, public IEquipmentInfo {
 public:
  void Describe(Fields& f) override;
  void Check(ContentCheck& check) override;

  int ID() const override { return _id; }
  const std::string& Name() const override { return _name; }
  const std::string& DescriptionFormat() const override { return _effect->DescriptionFormat; }
  // Returns the key's name, which the caller still has to localize.
  const std::string& DescriptionFormatPassive() const override { return _effectPassive->DescriptionKey.name; }
  int Rarity() const override { return _rarity; }
  const Sprite& Icon() const override { return _icon; }
  EquipmentSlot Slot() const override { return _slot; }
  EquipmentEffectType Effect() const override { return _effect->EffectType; }
  EquipmentPassiveEffectType EffectPassive() const override { return _effectPassive->EffectType; }
  float ValueBase() const override { return _valueBase; }
  float ValueAdd() const override { return _valueAdd; }
  float ValuePassiveBase() const override { return _valuePassiveBase; }
  float ValuePassiveAdd() const override { return _valuePassiveAdd; }

 private:
  /// Unique within the slot.
  int _id = 0;
  std::string _name;
  int _rarity = 0;
  Sprite _icon;
  // Must match the slot of the list that holds the piece; `EquipmentListInfo::Check` compares the
  // two.
  EquipmentSlot _slot{};
  Ref<EquipmentEffectTypeInfo> _effect;
  Ref<EquipmentPassiveEffectTypeInfo> _effectPassive;
  float _valueBase = 0;
  float _valueAdd = 0;
  float _valuePassiveBase = 0;
  float _valuePassiveAdd = 0;
};

}  // namespace vesk
