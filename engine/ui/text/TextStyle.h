/// How a text is set in its box. Sizes are in the box's own units.
#pragma once

#include "platform/Typeface.h"

namespace vesk {

using platform::Typeface;

struct TextStyle {
  /// Also the language whose rules break the lines.
  Typeface font = Typeface::Default;
  float size = 40;
  /// The text takes the largest size from `minSize` to `maxSize` at which it fits.
  bool autoSize = false;
  float minSize = 24;
  float maxSize = 0;  ///< 0 stands for `size`.
  bool wrap = true;
  float lineSpacing = 1.25F;  ///< From baseline to baseline, in ems.

  bool operator==(const TextStyle&) const = default;
};

}  // namespace vesk
