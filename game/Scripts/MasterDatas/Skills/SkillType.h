/// The eight kinds of skill.
#pragma once

#include "engine/assets/Fields.h"

namespace vesk {

// DescribeEffect switches on these kinds to choose the effect's component; a kind not named there
// takes its default.
enum class SkillType {
  TimeStop = 0,
  ElectricShock = 1,
  Augmentation = 2,
  Lure = 3,
  Stone = 4,
  Highreturn = 5,
  OnePush = 6,
  Enlargement = 7,
};

// The argument's value is ignored and only its type selects the overload. A new kind needs a pair
// here.
inline EnumNames NamesOf(SkillType) {
  using enum SkillType;
  return {{"TimeStop", TimeStop},
          {"ElectricShock", ElectricShock},
          {"Augmentation", Augmentation},
          {"Lure", Lure},
          {"Stone", Stone},
          {"Highreturn", Highreturn},
          {"OnePush", OnePush},
          {"Enlargement", Enlargement}};
}

}  // namespace vesk
