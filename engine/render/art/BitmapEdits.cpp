/*
 * Edits rasters pixel by pixel. Stretching plans each axis on its own as a list of source lines to
 * blend, then applies the columns and after them the rows. Stretching and whitening both blend
 * through Mix, which works on colours that are not multiplied by their alpha. The sector edit
 * changes only alpha, while greying and whitening leave alpha as it was.
 */
#include "engine/render/art/BitmapEdits.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Geometry.h"
#include "engine/core/Numbers.h"

namespace vesk {
namespace {

using platform::Bitmap;
using platform::Pixel;

constexpr int kFullLevel = 255;
constexpr float kTurn = 2 * std::numbers::pi_v<float>;

/// One column or row of a stretched picture: so much of the way from one line of the source to the next.
struct Line {
  int from;
  int to;
  int weight;  ///< Out of kFullLevel.
};

// A fully clear pixel has no colour worth blending, so it borrows the other's and only alpha
// changes. From clear to opaque red at weight 51, the result is pure red with alpha 51, not a
// darkened red.
Pixel Mix(Pixel from, Pixel to, int weight) {
  if (from == to) return from;
  const auto mix = [weight](int a, int b) { return static_cast<std::uint8_t>(a + (b - a) * weight / kFullLevel); };
  const Pixel fromColor = from.a == 0 ? to : from;
  const Pixel toColor = to.a == 0 ? from : to;
  return {mix(fromColor.b, toColor.b), mix(fromColor.g, toColor.g), mix(fromColor.r, toColor.r), mix(from.a, to.a)};
}

std::vector<Line> PlanStretch(int sourceLength, float firstBorder, float lastBorder, int length) {
  const int first = std::min(RoundToInt(firstBorder), sourceLength - 1);
  // The caps leave the middle at least one source line: borders of 8 and 5 in a source of 10
  // become 8 and 1.
  const int last = std::min(RoundToInt(lastBorder), sourceLength - 1 - first);
  const int sourceMiddle = sourceLength - first - last;
  const int middle = length - first - last;
  std::vector<Line> lines;
  for (int i = 0; i < length; ++i) {
    // If the borders fill the whole length, every line ends up in this branch, so the division by
    // `middle` below only sees a positive number.
    if (i < first || i >= length - last) {
      const int kept = i < first ? i : sourceLength - (length - i);
      lines.push_back({kept, kept, 0});
      continue;
    }
    // The halves compare the centres of lines. The clamp keeps the outermost ones from reaching
    // into the borders.
    const float place = std::clamp((i - first + 0.5F) * sourceMiddle / middle - 0.5F, 0.0F, sourceMiddle - 1.0F);
    const int whole = FloorToInt(place);
    lines.push_back(
        {first + whole, first + std::min(whole + 1, sourceMiddle - 1), ToInt((place - whole) * kFullLevel)});
  }
  return lines;
}

}  // namespace

Bitmap StretchMiddle(const Bitmap& source, Borders borders, platform::PixelSize size) {
  const std::vector<Line> columns = PlanStretch(source.width, borders.left, borders.right, size.width);
  // Already has the final width but still the source's height, so the row plan below can index it
  // by source rows.
  Bitmap widened(size.width, source.height);
  for (int y = 0; y < source.height; ++y) {
    std::ranges::transform(columns, &widened.At(0, y), [&](const Line& column) {
      return Mix(source.At(column.from, y), source.At(column.to, y), column.weight);
    });
  }

  Bitmap stretched(size.width, size.height);
  int y = 0;
  for (const Line& row : PlanStretch(source.height, borders.top, borders.bottom, size.height)) {
    const Pixel* from = &widened.At(0, row.from);
    std::transform(from, from + size.width, &widened.At(0, row.to), &stretched.At(0, y++),
                   [&](Pixel a, Pixel b) { return Mix(a, b, row.weight); });
  }
  return stretched;
}

// Fades alpha by how many pixels, measured along the arc, a pixel's centre lies inside the nearer
// edge, which gives an edge one pixel wide. With start 0 and sweep 0.25 the middle is 0.125; a
// pixel straight to the right is at 0.25, exactly on the edge, and keeps half its alpha.
void KeepSector(Bitmap& bitmap, float start, float sweep) {
  const float middle = start + sweep / 2;
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      Pixel& pixel = bitmap.At(x, y);
      if (pixel.a == 0) continue;
      const Vec2 fromCentre{x + 0.5F - bitmap.width / 2.0F, bitmap.height / 2.0F - y - 0.5F};
      // With x passed before y, the angle runs clockwise from the top. The remainder wraps the
      // difference to at most half a turn, so a sector may cross the top.
      const float turnsFromMiddle = std::remainder(std::atan2(fromCentre.x, fromCentre.y) / kTurn - middle, 1.0F);
      const float pixelsInside = (std::abs(sweep) / 2 - std::abs(turnsFromMiddle)) * kTurn * fromCentre.Length();
      pixel.a = ToInt<std::uint8_t>(pixel.a * Clamp01(pixelsInside + 0.5F));
    }
  }
}

Pixel Desaturated(Pixel pixel) {
  // The shares of red, green and blue in brightness, in percent.
  constexpr int kRed = 30;
  constexpr int kGreen = 59;
  constexpr int kBlue = 11;
  // Whole-number arithmetic: pure red gives 255 * 30 / 100 = 76, and white stays 255.
  pixel.r = pixel.g = pixel.b = (pixel.r * kRed + pixel.g * kGreen + pixel.b * kBlue) / (kRed + kGreen + kBlue);
  return pixel;
}

void Desaturate(Bitmap& bitmap) { std::ranges::transform(bitmap.pixels, bitmap.pixels.begin(), Desaturated); }

void Whiten(Bitmap& bitmap, float amount) {
  const int weight = RoundToInt(Clamp01(amount) * kFullLevel);
  // The white takes the pixel's own alpha, so the shape's coverage does not change.
  for (Pixel& pixel : bitmap.pixels) pixel = Mix(pixel, {kFullLevel, kFullLevel, kFullLevel, pixel.a}, weight);
}

}  // namespace vesk
