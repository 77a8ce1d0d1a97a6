/*
 * Fills a target bitmap by taking each of its pixels back through the inverse of the quad's
 * mapping and mixing the four source pixels around that place. Resample copies rows when nothing
 * is scaled, moved or mirrored, and otherwise runs Filter, which steps fixed-point places along
 * each row and asks a Sampler for the colour. BleedColors stands apart: it changes only the hidden
 * colour of fully clear pixels.
 */
#include "platform/desktop/display/Resample.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "platform/desktop/display/Quads.h"

namespace vesk::platform {
namespace {

/// Places in the source are fixed-point numbers; the upper bits of their fraction weigh two neighbours.
using Fixed = std::int64_t;
constexpr int kFractionBits = 16;
constexpr int kWeightBits = 8;
constexpr std::uint32_t kFullWeight = 1 << kWeightBits;

Fixed ToFixed(double value) {
  constexpr double kFarOutside = 1e9;
  // The clamp keeps the result near 6.6e13 at most, which fits 64 bits with room for the steps
  // that Filter adds along a row.
  return std::llround(std::clamp(value, -kFarOutside, kFarOutside) * (1 << kFractionBits));
}

// A place of 1.25 is 81920; shifted by 8 it is 320, and the mask leaves 64, a quarter of the full
// 256. Negative places work too, because the whole part is also rounded down.
std::uint32_t WeightOf(Fixed place) { return (place >> (kFractionBits - kWeightBits)) & (kFullWeight - 1); }

/// Mixes all four channels, two to a multiplication.
inline Pixel MixChannels(Pixel from, Pixel to, std::uint32_t weight) {
  // Each kept channel has eight empty bits above it. The two weights add up to 256, so a sum is at
  // most 255 * 256 and never spills into the next channel.
  constexpr std::uint32_t kEveryOther = 0x00ff00ff;
  const auto mix = [weight](std::uint32_t a, std::uint32_t b) {
    return (a & kEveryOther) * (kFullWeight - weight) + (b & kEveryOther) * weight;
  };
  const auto a = std::bit_cast<std::uint32_t>(from);
  const auto b = std::bit_cast<std::uint32_t>(to);
  // The second pair was shifted down before it was multiplied, so its results already lie in the
  // upper bytes and need only the mask.
  return std::bit_cast<Pixel>((mix(a, b) >> kWeightBits & kEveryOther) | (mix(a >> 8, b >> 8) & ~kEveryOther));
}

/// A pixel counts for as much as it shows, so a clear neighbour lends no colour.
inline Pixel Mix(Pixel from, Pixel to, std::uint32_t weight) {
  // With equal alpha the colours weigh the same as the places do, so the division below can be
  // skipped.
  if (from.a == to.a) return MixChannels(from, to, weight);
  const std::uint32_t shown = from.a * (kFullWeight - weight) + to.a * weight;
  // Reached when `from` is clear and `to` has no weight; it also keeps the next line from dividing
  // by zero.
  if (shown == 0) return {};
  // Halfway between alpha 255 and alpha 0, `shown` is 32640 and the clear pixel's share is 0: the
  // colour stays that of the visible one, and alpha becomes 127.
  Pixel mixed = MixChannels(from, to, to.a * weight * kFullWeight / shown);
  mixed.a = shown >> kWeightBits;
  return mixed;
}

// Reads the source part at fixed-point places, where 0 is the centre of its first pixel. It points
// into the bitmap, which must outlive it, and steps rows by the whole bitmap's width because the
// part's rows lie that far apart.
class Sampler {
 public:
  Sampler(const Bitmap& bitmap, PixelRect source, bool repeatsEdge)
      : _first(&bitmap.At(source.x, source.y)),
        _stride(bitmap.width),
        _lastX(source.width - 1),
        _lastY(source.height - 1),
        _repeatsEdge(repeatsEdge) {}

  Pixel Sample(Fixed u, Fixed v) const {
    const Fixed x = u >> kFractionBits;
    const Fixed y = v >> kFractionBits;
    // The comparison with the last column and row is strict because the right and lower neighbours
    // are read without a check.
    if (x >= 0 && y >= 0 && x < _lastX && y < _lastY) [[likely]] {
      const Pixel* top = _first + y * _stride + x;
      return Blend(top[0], top[1], top[_stride], top[_stride + 1], u, v);
    }
    // Within one pixel outside the part, an edge pixel is still mixed with clear ones, which
    // smooths a turned edge. Farther out there is nothing to mix.
    if (!_repeatsEdge && (x < -1 || y < -1 || x > _lastX || y > _lastY)) return {};
    return Blend(At(x, y), At(x + 1, y), At(x, y + 1), At(x + 1, y + 1), u, v);
  }

 private:
  static Pixel Blend(Pixel topLeft, Pixel topRight, Pixel bottomLeft, Pixel bottomRight, Fixed u, Fixed v) {
    const auto bits = [](Pixel pixel) { return std::bit_cast<std::uint32_t>(pixel); };
    const std::uint32_t first = bits(topLeft);
    const bool isFlat = ((first ^ bits(topRight)) | (first ^ bits(bottomLeft)) | (first ^ bits(bottomRight))) == 0;
    if (isFlat) return topLeft;
    return Mix(Mix(topLeft, topRight, WeightOf(u)), Mix(bottomLeft, bottomRight, WeightOf(u)), WeightOf(v));
  }

  Pixel At(Fixed x, Fixed y) const {
    const Fixed insideX = std::clamp<Fixed>(x, 0, _lastX);
    const Fixed insideY = std::clamp<Fixed>(y, 0, _lastY);
    return _repeatsEdge || (insideX == x && insideY == y) ? _first[insideY * _stride + insideX] : Pixel{};
  }

  const Pixel* _first;
  Fixed _stride;
  Fixed _lastX;
  Fixed _lastY;
  bool _repeatsEdge;
};

// The edges are compared with their signs, so a mirrored quad, whose edge is negative, is not
// taken for a copy.
bool IsPlainCopy(PixelRect source, const Quad& quad, const Bitmap& target) {
  return target.width == source.width && target.height == source.height && quad.corner.x == 0 && quad.corner.y == 0 &&
         quad.across.x == source.width && quad.down.y == source.height && IsUpright(quad);
}

void Copy(const Bitmap& bitmap, PixelRect source, Bitmap& target) {
  for (int y = 0; y < target.height; ++y) {
    std::memcpy(&target.At(0, y), &bitmap.At(source.x, source.y + y), source.width * sizeof(Pixel));
  }
}

/// Takes the centre of each target pixel back through the quad to its place in the source.
void Filter(const Bitmap& bitmap, PixelRect source, const Quad& quad, Bitmap& target) {
  const double area = double{quad.across.x} * quad.down.y - double{quad.across.y} * quad.down.x;
  // Leaves the target as it is for a quad smaller than one pixel in area, and keeps the divisions
  // below away from zero.
  if (std::abs(area) < 1) return;
  // The inverse of the quad's mapping, in source pixels per target pixel. An upright quad of 200
  // by 100 showing 100 source columns has an area of 20000, so `uPerX` is 100 / 20000 * 100 = 0.5.
  const double uPerX = quad.down.y / area * source.width;
  const double uPerY = -quad.down.x / area * source.width;
  const double vPerX = -quad.across.y / area * source.height;
  const double vPerY = quad.across.x / area * source.height;
  const Fixed uStep = ToFixed(uPerX);
  const Fixed vStep = ToFixed(vPerX);
  const Sampler sampler(bitmap, source, IsUpright(quad));
  const double fromCornerX = 0.5 - quad.corner.x;
  for (int y = 0; y < target.height; ++y) {
    const double fromCornerY = y + 0.5 - quad.corner.y;
    // Half a pixel is added to reach the target pixel's centre and taken off because the source
    // counts from its first centre; unscaled, pixel 0 maps to 0. Starting each row afresh stops
    // step errors from adding up down the picture.
    Fixed u = ToFixed(fromCornerX * uPerX + fromCornerY * uPerY - 0.5);
    Fixed v = ToFixed(fromCornerX * vPerX + fromCornerY * vPerY - 0.5);
    Pixel* row = &target.At(0, y);
    for (int x = 0; x < target.width; ++x, u += uStep, v += vStep) row[x] = sampler.Sample(u, v);
  }
}

Pixel MostVisibleAround(const Bitmap& bitmap, int x, int y) {
  Pixel best;
  for (int row = std::max(y - 1, 0); row <= std::min(y + 1, bitmap.height - 1); ++row) {
    for (int column = std::max(x - 1, 0); column <= std::min(x + 1, bitmap.width - 1); ++column) {
      // The strict comparison keeps the first of equally visible neighbours, in row order.
      if (bitmap.At(column, row).a > best.a) best = bitmap.At(column, row);
    }
  }
  return best;
}

}  // namespace

void Resample(const Bitmap& bitmap, PixelRect source, const Quad& quad, Bitmap& target) {
  if (IsPlainCopy(source, quad, target)) {
    Copy(bitmap, source, target);
  } else {
    Filter(bitmap, source, quad, target);
  }
}

Bitmap BleedColors(const Bitmap& bitmap) {
  Bitmap bled = bitmap;
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (bitmap.At(x, y).a != 0) continue;
      // Looks in the original, not in `bled`; otherwise colours filled in earlier could spread on
      // across the clear area.
      bled.At(x, y) = MostVisibleAround(bitmap, x, y);
      // The copied neighbour brought its alpha along, which would make the picture grow by a
      // pixel.
      bled.At(x, y).a = 0;
    }
  }
  return bled;
}

}  // namespace vesk::platform
