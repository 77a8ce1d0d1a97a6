/// The device's fonts: measures and rasterises one line of text, shaped, taking each glyph from a font that has it.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Typeface.h"

namespace vesk::platform {

/// How much of each pixel some glyphs cover, row by row from the top.
struct GlyphMask {
  int left = 0;  ///< From the start of the text.
  int top = 0;   ///< From the baseline, y down.
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage;
};

class Fonts {
 public:
  virtual ~Fonts() = default;

  /// Whether any of the fonts can show the character.
  virtual bool HasGlyph(char32_t character) = 0;

  /// The width in ems.
  virtual float Measure(std::u32string_view text, Typeface typeface) = 0;

  /// The glyphs at `size` pixels to the em, one mask for each change of font. With an `outline` above 0 the masks hold
  /// a round-cornered band that reaches so many pixels to either side of the glyphs' edges.
  virtual std::vector<GlyphMask> Rasterise(std::u32string_view text, Typeface typeface, float size, int outline) = 0;
};

}  // namespace vesk::platform
