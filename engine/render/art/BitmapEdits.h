/// What can be made of a sprite's raster before it is shown.
#pragma once

#include "platform/Bitmap.h"

namespace vesk {

/// The widths of the four edges of a nine-slice picture, which keep their size while the middle stretches.
struct Borders {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  bool operator==(const Borders&) const = default;
  Borders operator*(float factor) const { return {left * factor, top * factor, right * factor, bottom * factor}; }
};

/// `borders` are in pixels.
platform::Bitmap StretchMiddle(const platform::Bitmap& source, Borders borders, platform::PixelSize size);

/// Clears all but a slice of the pie around the centre. It begins `start` turns clockwise from the top and runs for
/// `sweep` turns, clockwise if that is positive.
void KeepSector(platform::Bitmap& bitmap, float start, float sweep);

platform::Pixel Desaturated(platform::Pixel pixel);
void Desaturate(platform::Bitmap& bitmap);

/// Moves every colour towards white, all the way at 1.
void Whiten(platform::Bitmap& bitmap, float amount);

}  // namespace vesk
