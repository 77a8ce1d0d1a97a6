/*
 * Builds the text keys and the effect descriptions of equipment, and names its table fields. A
 * description takes the value at a level, rounds it to a percentage and puts it into a localized
 * text; with two levels it adds the gain in green. Active effects show tenths of a per cent and
 * passive ones hundredths.
 */
#include "game/Scripts/MasterDatas/Heroes/EquipmentInfo.h"

#include <cctype>
#include <cmath>

#include "framework/Localize/Localizer.h"
#include "game/Scripts/MasterDatas/TableChecks.h"

namespace vesk {
namespace {

/// How many steps make one per cent.
constexpr float kActiveSteps = 10;
constexpr float kPassiveSteps = 100;

template <class Enum>
std::string LowerCaseName(Enum value) {
  // Uses the enum's number as a position, so each `NamesOf` list must follow the order of the
  // numbers, from 0 without gaps.
  std::string name(NamesOf(value).at(static_cast<std::size_t>(value)).name);
  for (char& letter : name) letter = static_cast<char>(std::tolower(letter));
  return name;
}

// Scales to whole steps, rounds, and scales back: 0.1234 gives 12.3 with 10 steps and 12.34 with
// 100.
float Percent(float value, float steps) { return std::nearbyint(value * (100 * steps)) / steps; }

std::string PercentText(float value, float steps) { return Format("{0}%", Percent(value, steps)); }

std::string GainText(float value, float next, float steps) {
  const float now = Percent(value, steps);
  // Subtracts the rounded percentages, so that the gain agrees with the numbers a player sees.
  // From 0.1234 to 0.1288 in tenths is 12.3 to 12.9, a gain of 0.6, where the raw difference would
  // round to 0.5. The outer rounding removes the float error of the subtraction.
  const float gain = std::nearbyint((Percent(next, steps) - now) * steps) / steps;
  return Format("{0}% <color=#0F0>(+{1}%)</color>", now, gain);
}

}  // namespace

EnumNames NamesOf(EquipmentSlot) {
  using enum EquipmentSlot;
  return {{"Weapon", Weapon}, {"Weapon2", Weapon2},   {"Armor", Armor},
          {"Helmet", Helmet}, {"Necklace", Necklace}, {"Ring", Ring}};
}

EnumNames NamesOf(EquipmentEffectType) {
  using enum EquipmentEffectType;
  return {{"HP", HP}, {"Damage", Damage}, {"Critical", Critical}, {"MoveSpeed", MoveSpeed}};
}

EnumNames NamesOf(EquipmentPassiveEffectType) {
  using enum EquipmentPassiveEffectType;
  return {{"AllVesksHPRate", AllVesksHPRate}, {"AllVesksDamageRate", AllVesksDamageRate}};
}

void EquipmentEffectTypeInfo::Describe(Fields& f) {
  f("DescriptionFormat", DescriptionFormat);
  f.Required("EffectType", EffectType);
}

void EquipmentPassiveEffectTypeInfo::Describe(Fields& f) {
  f("DescriptionFormat", DescriptionFormat);
  f.Required("DescriptionKey", DescriptionKey);
  f.Required("EffectType", EffectType);
}

std::string IEquipmentInfo::NameKey() const {
  // The slot is part of the key because ids repeat between slots: id 7 in `Weapon2` gives
  // "equipment_name_weapon2_7".
  return "equipment_name_" + LowerCaseName(Slot()) + "_" + std::to_string(ID());
}

std::string IEquipmentInfo::DescriptionFormatKey() const { return "equipment_description_" + LowerCaseName(Effect()); }

std::string IEquipmentInfo::Description(int lv) const {
  return Localizer::Localize(DescriptionFormatKey(), PercentText(Value(lv), kActiveSteps));
}

std::string IEquipmentInfo::Description(int lv, int lv2) const {
  return Localizer::Localize(DescriptionFormatKey(), GainText(Value(lv), Value(lv2), kActiveSteps));
}

std::string IEquipmentInfo::DescriptionPassive(int lv) const {
  return Localizer::Localize(DescriptionFormatPassive(), PercentText(ValuePassive(lv), kPassiveSteps));
}

std::string IEquipmentInfo::DescriptionPassive(int lv, int lv2) const {
  return Localizer::Localize(DescriptionFormatPassive(), GainText(ValuePassive(lv), ValuePassive(lv2), kPassiveSteps));
}

void EquipmentInfo::Describe(Fields& f) {
  f.Required("id", _id);
  f("name", _name);
  f("rarity", _rarity);
  f.Required("icon", _icon);
  f.Required("slot", _slot);
  f("effect", _effect);
  f("effectPassive", _effectPassive);
  f("valueBase", _valueBase);
  f("valueAdd", _valueAdd);
  f("valuePassiveBase", _valuePassiveBase);
  f("valuePassiveAdd", _valuePassiveAdd);
}

void EquipmentInfo::Check(ContentCheck& check) {
  RequireText(check, *this, NameKey());
  // This key depends on the effect alone, so all pieces with the same effect share one text.
  RequireText(check, *this, DescriptionFormatKey());
}

}  // namespace vesk
