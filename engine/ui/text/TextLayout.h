/// A text broken into lines at the size at which it is shown. It does not depend on the screen's resolution.
#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/TextStyle.h"

namespace vesk {
namespace platform {
class Fonts;
}

struct TextLine {
  std::size_t begin = 0;
  std::size_t end = 0;
  float width = 0;  ///< In ems.
};

struct TextLayout {
  /// A side of `box` that is 0 sets no limit.
  static TextLayout Of(RichText text, const TextStyle& style, Vec2 box, platform::Fonts& fonts);

  /// The room that the lines take.
  Vec2 Extent() const;

  RichText text;
  std::vector<TextLine> lines;
  Typeface font = Typeface::Default;
  float size = 0;
  float lineHeight = 0;
  bool overflows = false;
  /// Some word was too long for a line at the smallest size, and was parted between two of its characters.
  bool splitsWord = false;
};

}  // namespace vesk
