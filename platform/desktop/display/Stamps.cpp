/*
 * Makes turned and scaled drawing cheap by rounding a quad to a pose, resampling the picture for
 * that pose and keeping the result. Draw gets the pose from KeyOf, finds its stamp or has Make
 * build it, and blends it centred on the quad. A quad far larger than the target skips the caches,
 * and only its visible part is resampled. A direction has meaning only against the step count for
 * the same two lengths, so KeyOf and Make both take that count from StepsPerTurn.
 */
#include "platform/desktop/display/Stamps.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/desktop/display/Quads.h"
#include "platform/desktop/display/Resample.h"

namespace vesk::platform {
namespace {

constexpr std::size_t kSmallBytes = 32 << 20;
constexpr std::size_t kLargeBytes = 8 << 20;
constexpr int kLargestSmallArea = 160 * 160;
/// A picture that covers more screens than this is resampled for its visible part alone, and not kept.
constexpr float kMostScreensKept = 3;
constexpr float kTurn = 2 * std::numbers::pi_v<float>;

/// An edge that is about as long as the texture's is taken to be exactly so, which keeps the picture sharp.
int LengthOf(PixelPoint edge, int texels) {
  constexpr float kAboutEqual = 0.6F;
  const float length = std::sqrt(edge.x * edge.x + edge.y * edge.y);
  // An edge of 64.5 for 64 texels stays 64, where plain rounding would give 65 and blur the
  // picture.
  return std::abs(length - texels) < kAboutEqual ? texels : NearestPixel(length);
}

/// One step moves the end of the longer edge by about two pixels. Right angles are whole steps.
int StepsPerTurn(int acrossLength, int downLength) {
  constexpr int kFewestPerQuarter = 8;
  // For a longer edge of 100 this gives 75 steps a quarter and 300 a turn; its end travels about
  // 628 pixels, so each step is some 2.1. The factor of four is what makes right angles whole
  // steps.
  return 4 * std::max(kFewestPerQuarter, std::max(acrossLength, downLength) * 3 / 4);
}

PixelPoint CentreOf(const Quad& quad) {
  return {quad.corner.x + (quad.across.x + quad.down.x) / 2, quad.corner.y + (quad.across.y + quad.down.y) / 2};
}

// Width and height of the upright box around the quad. Absolute values keep it positive for turned
// and mirrored quads.
PixelPoint ExtentOf(const Quad& quad) {
  return {std::abs(quad.across.x) + std::abs(quad.down.x), std::abs(quad.across.y) + std::abs(quad.down.y)};
}

void DrawVisiblePart(const Texture& texture, PixelRect source, Quad quad, Pixel tint, SDL_Surface& target,
                     Bands& bands) {
  const PixelPoint centre = CentreOf(quad);
  const PixelPoint extent = ExtentOf(quad);
  const SDL_Rect bounds =
      CoveredPixels({{centre.x - extent.x / 2, centre.y - extent.y / 2}, {extent.x, 0}, {0, extent.y}});
  SDL_Rect visible;
  if (!SDL_IntersectRect(&bounds, &target.clip_rect, &visible)) return;
  // Moves the quad into the coordinates of `part`, whose first pixel is the corner of the visible
  // area.
  quad.corner = {quad.corner.x - visible.x, quad.corner.y - visible.y};
  Bitmap part(visible.w, visible.h);
  Resample(texture.Pixels(), source, quad, part);
  bands.Blend(Cutout(part), visible.x, visible.y, tint, target);
}

}  // namespace

Stamps::Stamps() : _small(kSmallBytes), _large(kLargeBytes) {}

void Stamps::Draw(const Texture& texture, PixelRect source, const Quad& quad, Pixel tint, SDL_Surface& target,
                  Bands& bands) {
  const PixelPoint extent = ExtentOf(quad);
  // The added pixel allows for rounding up. On a target of 800 by 600, boxes above 1,440,000
  // pixels take this way.
  if ((extent.x + 1) * (extent.y + 1) > kMostScreensKept * target.w * target.h) {
    DrawVisiblePart(texture, source, quad, tint, target, bands);
    return;
  }
  const Key key = KeyOf(texture, source, quad);
  // An edge that rounds to no pixels would make an empty stamp.
  if (key.across.length == 0 || key.down.length == 0) return;

  // The limit is 25600 pixels and belongs to the small side: 200 by 128 is still small.
  Cache& cache = key.across.length * key.down.length > kLargestSmallArea ? _large : _small;
  Cutout* stamp = cache.Find(key);
  if (!stamp) {
    Cutout made = Make(texture, key);
    // Read before the call, because `made` is moved from in the same argument list.
    const std::size_t bytes = made.Bytes();
    stamp = &cache.Add(key, std::move(made), bytes);
  }
  const PixelPoint centre = CentreOf(quad);
  // The stamp's edges were rounded, so it is placed by its centre; the difference then spreads to
  // both sides instead of shifting the picture from one corner.
  bands.Blend(*stamp, NearestPixel(centre.x - stamp->Width() / 2.0F), NearestPixel(centre.y - stamp->Height() / 2.0F),
              tint, target);
}

void Stamps::EndFrame() {
  _small.EndFrame();
  _large.EndFrame();
}

std::size_t Stamps::Hash::operator()(const Key& key) const {
  // Keys that differ only in the source's size or the direction of `down` share a hash; the full
  // comparison of keys still tells them apart.
  return HashOf(key.texture, key.source.x, key.source.y, key.across.length, key.across.direction, key.down.length);
}

Stamps::Key Stamps::KeyOf(const Texture& texture, PixelRect source, const Quad& quad) {
  Edge across{LengthOf(quad.across, source.width), 0};
  Edge down{LengthOf(quad.down, source.height), 0};
  // Counted from the rounded lengths, which are all that Make can see in the key.
  const int steps = StepsPerTurn(across.length, down.length);
  const auto directionOf = [steps](PixelPoint edge) {
    // The angle runs from minus half a turn to half a turn. Adding a full turn before the
    // remainder makes it non-negative and gives both ends one number: with 32 steps, -8 becomes
    // 24, and -16 and 16 both become 16.
    return (NearestPixel(std::atan2(edge.y, edge.x) / kTurn * steps) + steps) % steps;
  };
  across.direction = directionOf(quad.across);
  down.direction = directionOf(quad.down);
  return {texture.Id(), source, across, down};
}

Cutout Stamps::Make(const Texture& texture, const Key& key) {
  const int steps = StepsPerTurn(key.across.length, key.down.length);
  const auto vectorOf = [steps](Edge edge) {
    const float angle = kTurn * edge.direction / steps;
    const PixelPoint vector{edge.length * std::cos(angle), edge.length * std::sin(angle)};
    const bool isRightAngle = edge.direction % (steps / 4) == 0;
    // Sine and cosine leave tiny remainders at right angles. Rounding them off gives upright
    // stamps exact edges, which the plain copy in Resample needs.
    return isRightAngle ? PixelPoint{std::round(vector.x), std::round(vector.y)} : vector;
  };
  Quad quad{{}, vectorOf(key.across), vectorOf(key.down)};
  const PixelPoint extent = ExtentOf(quad);
  // Rounded up, so that the corners of a turned picture are not cut off.
  Bitmap stamp(static_cast<int>(std::ceil(extent.x)), static_cast<int>(std::ceil(extent.y)));
  const PixelPoint centre = CentreOf(quad);
  // The edges were laid out from the origin and may reach below zero; this brings the quad's
  // centre to the stamp's centre.
  quad.corner = {stamp.width / 2.0F - centre.x, stamp.height / 2.0F - centre.y};
  Resample(texture.Pixels(), key.source, quad, stamp);
  return Cutout(stamp);
}

}  // namespace vesk::platform
