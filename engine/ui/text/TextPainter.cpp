/*
 * Paints a text layout into one bitmap in three passes. A `Stamper` turns the lines into glyph
 * masks, placed in pixels and paired with a colour. The masks' covered pixels then give the bounds
 * of the picture, and last the masks are blended in order into a colour buffer that becomes the
 * bitmap. Positions count from the alignment edge and the top of the first line, so they may be
 * negative; the corner of the bounds is returned as the offset.
 */
#include "engine/ui/text/TextPainter.h"

#include <algorithm>
#include <climits>

#include "engine/core/Numbers.h"
#include "engine/render/Painter.h"
#include "platform/Fonts.h"

namespace vesk {
namespace {

/// In ems. Capitals and digits are what the eye centres, so they are put in the middle of their line.
constexpr float kCapitalHeight = 0.73F;
constexpr float kFullChannel = 255;

struct Stamp {
  platform::GlyphMask mask;
  Color color;
};

// Right and bottom are exclusive. The inverted start values give way to the first covered pixel,
// and left stays above right if there is none.
struct PixelBounds {
  int left = INT_MAX;
  int top = INT_MAX;
  int right = INT_MIN;
  int bottom = INT_MIN;
};

class Stamper {
 public:
  Stamper(const TextLayout& layout, const TextLook& look, platform::Fonts& fonts)
      : _layout(layout), _look(look), _fonts(fonts), _size(layout.size * look.pixelsPerUnit) {}

  /// In the order in which they are painted.
  std::vector<Stamp> StampAll() {
    // The outline goes in first, because later stamps are painted over earlier ones. It is at
    // least one pixel wide: 0.2 units at one pixel per unit would round to 0, which stands for the
    // plain fill.
    if (_look.outline > 0) StampLines(std::max(RoundToInt(_look.outline * _look.pixelsPerUnit), 1));
    StampLines(0);
    // Empties the stamper, so each one serves for a single call.
    return std::move(_stamps);
  }

 private:
  void StampLines(int outline) {
    const float lineHeight = _layout.lineHeight * _look.pixelsPerUnit;
    // With a line of 50 pixels and a size of 40 the capitals are 29.2 high, so the baseline lies
    // at (50 + 29.2) / 2 = 39.6, with 10.4 pixels free both above and below them.
    float baseline = (lineHeight + kCapitalHeight * _size) / 2;
    for (const TextLine& line : _layout.lines) {
      StampLine(line, RoundToInt(baseline), outline);
      // Summed unrounded, so that rounding errors do not build up from line to line.
      baseline += lineHeight;
    }
  }

  void StampLine(const TextLine& line, int baseline, int outline) {
    const RichText& text = _layout.text;
    // The width is in ems. A centred line that is 200 pixels wide starts at -100.
    float pen = -line.width * _size * _look.alignment;
    // Each pass takes the longest run of one colour, since a run is rasterised and stamped in a
    // single colour.
    for (std::size_t begin = line.begin, end = begin; begin < line.end; begin = end) {
      while (end < line.end && text.colors[end] == text.colors[begin]) ++end;
      const std::u32string_view span = std::u32string_view(text.characters).substr(begin, end - begin);

      const Color color = outline > 0 ? _look.outlineColor : text.colors[begin].value_or(_look.color);
      for (platform::GlyphMask& mask : _fonts.Rasterise(span, _layout.font, _size, outline)) {
        mask.left += RoundToInt(pen);
        mask.top += baseline;
        _stamps.push_back({std::move(mask), color});
      }
      // The last run is not measured, as nothing follows it.
      if (end < line.end) pen += _fonts.Measure(span, _layout.font) * _size;
    }
  }

  const TextLayout& _layout;
  const TextLook& _look;
  platform::Fonts& _fonts;
  float _size;
  std::vector<Stamp> _stamps;
};

template <class Visit>
void ForEachCoveredPixel(const platform::GlyphMask& mask, Visit visit) {
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      const std::uint8_t coverage = mask.coverage[y * mask.width + x];
      if (coverage > 0) visit(mask.left + x, mask.top + y, coverage / kFullChannel);
    }
  }
}

/// Leaves a clear pixel all round, so that the edges stay smooth when the picture is scaled.
PixelBounds BoundsOf(const std::vector<Stamp>& stamps) {
  PixelBounds bounds;
  for (const Stamp& stamp : stamps) {
    ForEachCoveredPixel(stamp.mask, [&](int x, int y, float) {
      // A single covered pixel at x = 5 gives 4 to 7: itself and a clear one on either side.
      bounds = {std::min(bounds.left, x - 1), std::min(bounds.top, y - 1), std::max(bounds.right, x + 2),
                std::max(bounds.bottom, y + 2)};
    });
  }
  return bounds;
}

Color PaintOver(Color below, Color above) {
  // The colours are not premultiplied, so the upper one is weighted by its share of the joint
  // alpha: 0.5 over 0.5 gives 0.75 and a weight of 0.67. Two clear colours would divide by zero,
  // hence the test below.
  const float alpha = above.a + below.a * (1 - above.a);
  return alpha > 0 ? Lerp(below, above, above.a / alpha).WithAlpha(alpha) : below;
}

}  // namespace

TextPicture PaintText(const TextLayout& layout, const TextLook& look, platform::Fonts& fonts) {
  const std::vector<Stamp> stamps = Stamper(layout, look, fonts).StampAll();
  const PixelBounds bounds = BoundsOf(stamps);
  // No pixel is covered, as in an empty text. Beyond this line there is at least one stamp, which
  // `stamps.front()` relies on.
  if (bounds.left > bounds.right) return {};

  const int width = bounds.right - bounds.left;
  const int height = bounds.bottom - bounds.top;
  // Clear pixels carry the colour of the edge, which filtering would otherwise mix with black.
  std::vector<Color> colors(static_cast<std::size_t>(width) * height, stamps.front().color.WithAlpha(0));
  for (const Stamp& stamp : stamps) {
    ForEachCoveredPixel(stamp.mask, [&](int x, int y, float coverage) {
      Color& pixel = colors[(y - bounds.top) * width + x - bounds.left];
      pixel = PaintOver(pixel, stamp.color.WithAlpha(stamp.color.a * coverage));
    });
  }

  platform::Bitmap bitmap(width, height);
  std::ranges::transform(colors, bitmap.pixels.begin(), ToPixel);
  return {std::move(bitmap), {static_cast<float>(bounds.left), static_cast<float>(bounds.top)}};
}

}  // namespace vesk
