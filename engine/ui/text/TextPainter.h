/// Turns laid-out text into pixels: the outline first, and the coloured glyphs over it.
#pragma once

#include "engine/ui/text/TextLayout.h"
#include "platform/Bitmap.h"

namespace vesk {

struct TextLook {
  Color color;
  Color outlineColor;
  float outline = 0;    ///< In box units.
  float alignment = 0;  ///< Of each line: 0 left, 0.5 centred, 1 right.
  float pixelsPerUnit = 1;

  bool operator==(const TextLook&) const = default;
};

struct TextPicture {
  platform::Bitmap bitmap;
  /// Of the bitmap's top left corner, in pixels and y down, from the top of the first line at the edge (or the middle)
  /// to which the lines are aligned.
  Vec2 offset;
};

TextPicture PaintText(const TextLayout& layout, const TextLook& look, platform::Fonts& fonts);

}  // namespace vesk
