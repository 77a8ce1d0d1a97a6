/// A number's text at a fixed width.
#pragma once

#include <string>

#include "engine/core/Format.h"

namespace vesk::FloatExtentions {

/// At most `disits` characters, the decimal mark among them: (12.5, 5) gives 12.50.
inline std::string ToFixedDisitsString(float current, int disits) {
  return ToText(current, Format("F{0}", disits - 1)).substr(0, static_cast<size_t>(disits));
}

}  // namespace vesk::FloatExtentions
