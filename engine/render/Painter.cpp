/*
 * Turns rectangles in a graphic's local units into filled or textured quads in pixels. `Prepare`
 * has to come first for each graphic, since the other methods read the transform, clip and look it
 * stores. Sprite calls derive a raster size from the size on screen, ask the rasters for a
 * texture, and leave `DrawRaster` to cut and place it. Flash, grey and sectors are part of the
 * raster recipe, while colour is applied to each quad as a tint.
 */
#include "engine/render/Painter.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "engine/render/Sprite.h"
#include "engine/render/art/SvgArt.h"

namespace vesk {
namespace {

using platform::PixelSize;

constexpr float kLongestRasterSide = 4096;
constexpr float kMostRasterPixels = 6e6F;
constexpr int kMostTiles = 4096;
/// The rasteriser keeps strokes even however it stretches, so beyond this the stretching is left to the quad.
constexpr float kMostUnevenRaster = 1.15F;
constexpr float kMostOversampled = 2;

// At least one pixel each way, so that a sprite shrunk to almost nothing still has a raster.
PixelSize WholePixels(Vec2 size) { return {std::max(RoundToInt(size.x), 1), std::max(RoundToInt(size.y), 1)}; }

/// The factor, at most 1, that keeps a raster of this size affordable.
float Affordable(Vec2 size) {
  // For 6000 by 3000 the side limit gives 0.68 and the pixel limit 0.58, so the latter decides.
  // Both sides take the same factor, which keeps the shape.
  return std::min(
      {1.0F, kLongestRasterSide / std::max(size.x, size.y), std::sqrt(kMostRasterPixels / (size.x * size.y))});
}

PixelSize RasterSizeFor(Vec2 natural, Vec2 shown) {
  // A 100 by 100 sprite shown at 300 by 100 has ratios 3 and 1, which is too uneven. It is
  // rastered at 200 by 200, twice the lesser ratio, and the quad does the remaining stretch.
  const auto [least, most] = std::minmax({shown.x / natural.x, shown.y / natural.y});
  const Vec2 size = most <= least * kMostUnevenRaster ? shown : natural * std::min(most, least * kMostOversampled);
  return WholePixels(size * Affordable(size));
}

}  // namespace

Painter::Painter(platform::Graphics& graphics, Rasters& rasters, bool followsLastFrame)
    : _graphics(graphics), _rasters(rasters), _followsLastFrame(followsLastFrame) {}

void Painter::Prepare(const Transform& toScreen, const Rect& clip, const GroupLook& look) {
  if (clip != _clip) {
    const int left = RoundToInt(clip.min.x);
    const int top = RoundToInt(clip.min.y);
    // The size is taken between rounded edges, so that clips which share an edge still meet on the
    // same pixel.
    _graphics.SetClip({left, top, RoundToInt(clip.max.x) - left, RoundToInt(clip.max.y) - top});
  }
  _toScreen = toScreen;
  _pixelsPerUnit = {toScreen.xAxis.Length(), toScreen.yAxis.Length()};
  _clip = clip;
  _look = look;
}

Painter Painter::Within(const Transform& part) const {
  // The copy has the same clip, so `Prepare` leaves the device's clip alone and the outer painter
  // can go on drawing afterwards.
  Painter inner = *this;
  inner.Prepare(_toScreen * part, _clip, _look);
  return inner;
}

float Painter::PixelsPerUnit() const { return std::max(_pixelsPerUnit.x, _pixelsPerUnit.y); }

bool Painter::Shows(const Rect& rect) const {
  if (!rect.HasArea()) return false;
  const Rect bounds = _toScreen.BoundsOf(rect);
  const Vec2 size = bounds.Size();
  // Stops sizes that are not finite and flattened transforms before callers round those sizes or
  // divide by pixels per unit.
  return std::isfinite(size.x * size.y) && _toScreen.Determinant() != 0 && bounds.Overlap(_clip).HasArea();
}

void Painter::FillRect(const Rect& rect, Color color) {
  if (Shows(rect)) _graphics.Fill(QuadOf(rect), Tinted(color));
}

void Painter::DrawTexture(const platform::Texture& texture, const Rect& rect, Color color) {
  if (Shows(rect)) _graphics.Draw(texture, texture.Bounds(), QuadOf(rect), Tinted(color));
}

void Painter::DrawPart(const Sprite& sprite, const Rect& rect, const Rect& shown, const Paint& paint) {
  if (!Shows(shown.Overlap(rect))) return;
  // Goes by the whole rectangle, not the shown part, so a shortening bar keeps asking for the same
  // raster size.
  const PixelSize size = RasterSizeFor(sprite.Size(), rect.Size() * _pixelsPerUnit);
  DrawRaster({&sprite.Art(), size, size, FinishOf(paint)}, rect, shown, paint.color);
}

void Painter::DrawTiles(const Sprite& sprite, const Rect& tile, const Rect& shown, const Paint& paint) {
  if (!Shows(shown) || !tile.HasArea()) return;
  // Tiles of whole pixels leave no seams.
  const PixelSize pixels = WholePixels(tile.Size() * _pixelsPerUnit);
  const Vec2 step{pixels.width / _pixelsPerUnit.x, pixels.height / _pixelsPerUnit.y};
  // Finds where the tile under `from` begins. The phase is counted in the exact period but laid
  // out in rounded steps: edge 0, period 10 and `from` 25 make 2.5 tiles, and half a step of 12
  // puts the start at 19. Rounding down makes it work on either side of the edge.
  const auto firstEdge = [](float edge, float period, float step, float from) {
    const float tilesBefore = (from - edge) / period;
    return from - (tilesBefore - std::floor(tilesBefore)) * step;
  };
  const Vec2 first{firstEdge(tile.min.x, tile.Size().x, step.x, shown.min.x),
                   firstEdge(tile.min.y, tile.Size().y, step.y, shown.min.y)};
  const int columns = std::clamp(CeilToInt((shown.max.x - first.x) / step.x), 1, kMostTiles);
  // Rows get what the columns leave of the tile budget: 1000 columns allow 4 rows. As columns stop
  // at that same budget, the upper bound is at least 1.
  const int rows = std::clamp(CeilToInt((shown.max.y - first.y) / step.y), 1, kMostTiles / columns);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const Vec2 corner = first + Vec2{step.x * column, step.y * row};
      DrawPart(sprite, {corner, corner + step}, shown, paint);
    }
  }
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& rect, const Rect& shown, float borderScale,
                         const Paint& paint) {
  if (!Shows(shown.Overlap(rect))) return;
  const Vec2 size = rect.Size();
  // One density serves both axes and both sizes in the recipe, so when the raster has to be
  // reduced, borders and body shrink alike.
  const float density = PixelsPerUnit() * Affordable(size * PixelsPerUnit());
  const RasterRecipe recipe{&sprite.Art(), WholePixels(sprite.Size() * borderScale * density),
                            WholePixels(size * density), FinishOf(paint)};
  DrawRaster(recipe, rect, shown, paint.color);
}

/// `shown` is cut to whole texels, and the quad follows, so that the picture stays put while the cut moves.
void Painter::DrawRaster(const RasterRecipe& recipe, const Rect& rect, const Rect& shown, Color color) {
  const platform::Texture& texture = _rasters.Get(recipe);
  if (shown == rect) {
    _graphics.Draw(texture, texture.Bounds(), QuadOf(rect), Tinted(color));
    return;
  }
  const Rect part = shown.Overlap(rect);
  const Vec2 texel{rect.Size().x / texture.Width(), rect.Size().y / texture.Height()};
  const int left = std::max(RoundToInt((part.min.x - rect.min.x) / texel.x), 0);
  const int right = std::min(RoundToInt((part.max.x - rect.min.x) / texel.x), texture.Width());
  // Texture rows run downwards while local y runs up, so rows are counted from the rectangle's
  // upper edge.
  const int top = std::max(RoundToInt((rect.max.y - part.max.y) / texel.y), 0);
  const int bottom = std::min(RoundToInt((rect.max.y - part.min.y) / texel.y), texture.Height());
  const Rect cut{{rect.min.x + left * texel.x, rect.max.y - bottom * texel.y},
                 {rect.min.x + right * texel.x, rect.max.y - top * texel.y}};
  _graphics.Draw(texture, {left, top, right - left, bottom - top}, QuadOf(cut), Tinted(color));
}

platform::Quad Painter::QuadOf(const Rect& rect) const {
  const Vec2 corner = _toScreen.Apply({rect.min.x, rect.max.y});
  const Vec2 across = _toScreen.xAxis * rect.Size().x;
  const Vec2 down = _toScreen.yAxis * -rect.Size().y;
  return {{corner.x, corner.y}, {across.x, across.y}, {down.x, down.y}};
}

platform::Pixel Painter::Tinted(Color color) const {
  const platform::Pixel tint = ToPixel(color * _look.tint);
  // The tint is greyed too, or it would colour the grey raster again.
  return _look.isGrey ? Desaturated(tint) : tint;
}

RasterFinish Painter::FinishOf(const Paint& paint) const {
  RasterFinish finish{.isGrey = _look.isGrey};
  // Rounding to steps lets nearly equal flashes share one recipe.
  finish.flash = RoundToInt(Clamp01(std::max(paint.flash, _look.flash)) * RasterFinish::kFlashSteps);
  // A full turn in either direction needs no cut, so the sector keeps its defaults.
  if (std::abs(paint.sectorSweep) < 1) {
    finish.sectorStart = RoundToInt(paint.sectorStart * RasterFinish::kStepsPerTurn);
    finish.sectorSweep = RoundToInt(paint.sectorSweep * RasterFinish::kStepsPerTurn);
  }
  return finish;
}

platform::Pixel ToPixel(Color color) {
  constexpr float kFullLevel = 255;
  const auto level = [](float channel) { return ToInt<std::uint8_t>(channel * kFullLevel + 0.5F); };
  return {level(color.b), level(color.g), level(color.r), level(color.a)};
}

}  // namespace vesk
