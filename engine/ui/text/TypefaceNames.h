/// How content spells the typefaces.
#pragma once

#include "engine/assets/Fields.h"
#include "platform/Typeface.h"

namespace vesk::platform {

// The argument's value is not used: its type alone picks this overload. The function shares the
// namespace of `Typeface`, so that argument-dependent lookup finds it.
inline EnumNames NamesOf(Typeface) {
  return {{"Default", Typeface::Default},
          {"Cyrillic", Typeface::Cyrillic},
          {"Thai", Typeface::Thai},
          {"Japanese", Typeface::Japanese},
          {"SimplifiedChinese", Typeface::SimplifiedChinese},
          {"TraditionalChinese", Typeface::TraditionalChinese},
          {"Korean", Typeface::Korean}};
}

}  // namespace vesk::platform
