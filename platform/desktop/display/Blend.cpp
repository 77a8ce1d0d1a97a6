#include "platform/desktop/display/Blend.h"

#include <bit>
#include <cstring>

namespace vesk::platform {
namespace {

// Four pixels at a time: as whole pixels, or as every other channel of each with room to be multiplied.
using Pixels = std::uint32_t __attribute__((vector_size(16)));
using Channels = std::uint16_t __attribute__((vector_size(16)));

constexpr int kBlock = sizeof(Pixels) / sizeof(Pixel);
constexpr std::uint32_t kEveryOther = 0x00ff00ff;
constexpr Pixels kAll = ~Pixels{};

Channels BlueAndRed(Pixels pixels) { return reinterpret_cast<Channels>(pixels & kEveryOther); }
Channels GreenAndAlpha(Pixels pixels) { return reinterpret_cast<Channels>(pixels) >> 8; }

class RowBlender {
 public:
  explicit RowBlender(Pixel tint) {
    const Pixels tints = Pixels{} + std::bit_cast<std::uint32_t>(tint);
    _tintBlueRed = BlueAndRed(tints) + 1;
    _tintGreenAlpha = GreenAndAlpha(tints) + 1;
  }

  void operator()(const Pixel* source, Pixel* target, int count) const {
    if (count < kBlock) return BlendBlock(source, target, count, kAll);
    const int last = count - kBlock;
    for (int i = 0; i < last; i += kBlock) BlendBlock(source + i, target + i, kBlock, kAll);
    // The last block ends with the row, so it leaves out the pixels that it shares with the one before.
    const std::uint32_t shared = -count & (kBlock - 1);
    BlendBlock(source + last, target + last, kBlock, reinterpret_cast<Pixels>(Pixels{0, 1, 2, 3} >= shared));
  }

 private:
  [[gnu::always_inline]] void BlendBlock(const Pixel* source, Pixel* target, int count, Pixels taken) const {
    Pixels over{};
    Pixels under{};
    std::memcpy(&over, source, count * sizeof(Pixel));
    std::memcpy(&under, target, count * sizeof(Pixel));
    const Pixels mixed = Mix(over & taken, under);
    std::memcpy(static_cast<void*>(target), &mixed, count * sizeof(Pixel));
  }

  [[gnu::always_inline]] Pixels Mix(Pixels over, Pixels under) const {
    const Channels blueRed = BlueAndRed(over) * _tintBlueRed >> 8;
    const Channels greenAlpha = GreenAndAlpha(over) * _tintGreenAlpha >> 8;
    const Pixels alpha = reinterpret_cast<Pixels>(greenAlpha) >> 16;
    Channels weight = reinterpret_cast<Channels>(alpha | alpha << 16);
    weight += weight >> 7;  // From 0..255 to 0..256, so that an opaque pixel is copied exactly.
    const Channels rest = 256 - weight;
    const auto mixedBlueRed = reinterpret_cast<Pixels>((blueRed * weight + BlueAndRed(under) * rest) >> 8);
    const auto mixedGreen = reinterpret_cast<Pixels>(greenAlpha * weight + GreenAndAlpha(under) * rest);
    return mixedBlueRed | (mixedGreen & ~kEveryOther);
  }

  Channels _tintBlueRed;
  Channels _tintGreenAlpha;
};

Pixel* PixelAt(SDL_Surface& surface, int x, int y) {
  return reinterpret_cast<Pixel*>(static_cast<char*>(surface.pixels) + y * surface.pitch) + x;
}

}  // namespace

void Blend(const Bitmap& picture, int x, int y, Pixel tint, SDL_Surface& target) {
  const SDL_Rect place{x, y, picture.width, picture.height};
  SDL_Rect visible;
  if (!SDL_IntersectRect(&place, &target.clip_rect, &visible)) return;
  const RowBlender blendRow(tint);
  for (int row = visible.y; row < visible.y + visible.h; ++row) {
    blendRow(&picture.At(visible.x - x, row - y), PixelAt(target, visible.x, row), visible.w);
  }
}

void Blend(Pixel color, const SDL_Rect& rect, SDL_Surface& target) {
  SDL_Rect visible;
  if (!SDL_IntersectRect(&rect, &target.clip_rect, &visible)) return;
  const std::vector<Pixel> colors(visible.w, color);
  const RowBlender blendRow(kWhitePixel);
  for (int row = visible.y; row < visible.y + visible.h; ++row) {
    blendRow(colors.data(), PixelAt(target, visible.x, row), visible.w);
  }
}

}  // namespace vesk::platform
