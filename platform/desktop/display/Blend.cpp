#include "platform/desktop/display/Blend.h"

#include <algorithm>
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

/// Under a white tint the picture's own colours are mixed in, and two of the multiplications are saved.
template <bool kIsTinted>
class RowBlender {
 public:
  explicit RowBlender(Pixel tint) {
    const Pixels tints = Pixels{} + std::bit_cast<std::uint32_t>(tint);
    _tintBlueRed = BlueAndRed(tints) + 1;
    _tintGreenAlpha = GreenAndAlpha(tints) + 1;
  }

  [[gnu::always_inline]] void operator()(const Pixel* source, Pixel* target, int count) const {
    if (count < kBlock) return BlendFew(source, target, count);
    const int last = count - kBlock;
    for (int i = 0; i < last; i += kBlock) BlendBlock(source + i, target + i, kAll);
    // The last block ends with the row, so it leaves out the pixels that it shares with the one before.
    const std::uint32_t shared = -count & (kBlock - 1);
    BlendBlock(source + last, target + last, reinterpret_cast<Pixels>(Pixels{0, 1, 2, 3} >= shared));
  }

 private:
  [[gnu::always_inline]] void BlendBlock(const Pixel* source, Pixel* target, Pixels taken) const {
    Pixels over;
    Pixels under;
    std::memcpy(&over, source, sizeof(Pixels));
    std::memcpy(&under, target, sizeof(Pixels));
    const Pixels mixed = Mix(over & taken, under);
    std::memcpy(static_cast<void*>(target), &mixed, sizeof(Pixels));
  }

  /// The few pixels are gathered one by one, since a copy of a variable length costs more than their blend.
  void BlendFew(const Pixel* source, Pixel* target, int count) const {
    const Pixels mixed = Mix(Gather(source, count), Gather(target, count));
    for (int i = 0; i < count; ++i) target[i] = std::bit_cast<Pixel>(mixed[i]);
  }

  static Pixels Gather(const Pixel* pixels, int count) {
    const auto at = [pixels](int i) { return std::bit_cast<std::uint32_t>(pixels[i]); };
    switch (count) {
      case 1: return Pixels{at(0)};
      case 2: return Pixels{at(0), at(1)};
      default: return Pixels{at(0), at(1), at(2)};
    }
  }

  [[gnu::always_inline]] Pixels Mix(Pixels over, Pixels under) const {
    Channels blueRed = BlueAndRed(over);
    Channels greenAlpha = GreenAndAlpha(over);
    if constexpr (kIsTinted) {
      blueRed = blueRed * _tintBlueRed >> 8;
      greenAlpha = greenAlpha * _tintGreenAlpha >> 8;
    }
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

enum class Cover { Clear, Partial, Opaque };

Cover CoverOf(Pixel pixel) {
  if (pixel.a == 0) return Cover::Clear;
  return pixel.a == SDL_ALPHA_OPAQUE ? Cover::Opaque : Cover::Partial;
}

/// Shorter opaque runs are blended with their neighbours, and shorter clear gaps blended over: both give the same
/// pixels as a copy and a skip, and cost less than starting another run.
constexpr int kShortestCopy = 16;
constexpr int kShortestGap = 8;

void AddRuns(const Pixel* row, int width, std::vector<Cutout::Run>& runs) {
  const std::size_t first = runs.size();
  for (int start = 0; start < width;) {
    const Cover cover = CoverOf(row[start]);
    int end = start + 1;
    while (end < width && CoverOf(row[end]) == cover) ++end;
    if (cover == Cover::Opaque && end - start >= kShortestCopy) {
      runs.push_back({start, end, 0, true});
    } else if (cover != Cover::Clear) {
      const bool joins = runs.size() > first && !runs.back().isOpaque && start - runs.back().end < kShortestGap;
      if (joins) {
        runs.back().end = end;
      } else {
        runs.push_back({start, end, 0, false});
      }
    }
    start = end;
  }
}

/// A blended run of fewer pixels than a block takes more from its neighbours, clear ones first, so that it is blended
/// as one block. An opaque neighbour gives up pixels only while it keeps some.
void Widen(std::span<Cutout::Run> row, int width) {
  for (std::size_t k = 0; k < row.size(); ++k) {
    Cutout::Run& run = row[k];
    int missing = kBlock - (run.end - run.start);
    if (run.isOpaque || missing <= 0) continue;
    Cutout::Run* const after = k + 1 < row.size() ? &row[k + 1] : nullptr;
    Cutout::Run* const before = k > 0 ? &row[k - 1] : nullptr;
    const int clearAfter = std::min(missing, (after ? after->start : width) - run.end);
    run.end += clearAfter;
    missing -= clearAfter;
    const int clearBefore = std::min(missing, run.start - (before ? before->end : 0));
    run.start -= clearBefore;
    missing -= clearBefore;
    if (missing > 0 && after && after->isOpaque && after->end - after->start > missing) {
      after->start += missing;
      run.end += missing;
    } else if (missing > 0 && before && before->isOpaque && before->end - before->start > missing) {
      before->end -= missing;
      run.start -= missing;
    }
  }
}

constexpr int kRowsAhead = 2;

template <bool kIsTinted>
[[gnu::always_inline]] inline void BlendRun(const Pixel* source, Pixel* target, int count, bool isOpaque,
                                            const RowBlender<kIsTinted>& blendRow, int pitch) {
  __builtin_prefetch(target + kRowsAhead * pitch / static_cast<int>(sizeof(Pixel)), 1);
  if (!kIsTinted && isOpaque) {
    std::memcpy(static_cast<void*>(target), source, count * sizeof(Pixel));
  } else {
    blendRow(source, target, count);
  }
}

/// Most pictures lie wholly within the clip, and their runs need no trimming.
template <bool kIsTinted>
void BlendWhole(const Cutout& picture, int x, int y, const RowBlender<kIsTinted>& blendRow, SDL_Surface& target) {
  for (int row = 0; row < picture.Height(); ++row) {
    Pixel* const line = PixelAt(target, x, y + row);
    const int pitch = row + kRowsAhead < picture.Height() ? target.pitch : 0;
    for (const Cutout::Run& run : picture.Row(row)) {
      BlendRun(picture.PixelsOf(run), line + run.start, run.end - run.start, run.isOpaque, blendRow, pitch);
    }
  }
}

template <bool kIsTinted>
void BlendRuns(const Cutout& picture, int x, int y, const RowBlender<kIsTinted>& blendRow, const SDL_Rect& clip,
               SDL_Surface& target) {
  const SDL_Rect place{x, y, picture.Width(), picture.Height()};
  SDL_Rect visible;
  if (!SDL_IntersectRect(&place, &clip, &visible)) return;
  if (visible.w == place.w && visible.h == place.h) return BlendWhole(picture, x, y, blendRow, target);
  const int left = visible.x - x;
  const int right = left + visible.w;
  for (int row = visible.y; row < visible.y + visible.h; ++row) {
    const int pitch = row + kRowsAhead < visible.y + visible.h ? target.pitch : 0;
    for (const Cutout::Run& run : picture.Row(row - y)) {
      const int start = std::max(run.start, left);
      const int end = std::min(run.end, right);
      if (start >= end) continue;
      const Pixel* const from = picture.PixelsOf(run) + (start - run.start);
      BlendRun(from, PixelAt(target, x + start, row), end - start, run.isOpaque, blendRow, pitch);
    }
  }
}

}  // namespace

Cutout::Cutout(const Bitmap& picture) : _width(picture.width), _height(picture.height) {
  _rowStarts.reserve(static_cast<std::size_t>(picture.height) + 1);
  _rowStarts.push_back(0);
  for (int y = 0; y < picture.height; ++y) {
    const std::size_t first = _runs.size();
    AddRuns(&picture.At(0, y), picture.width, _runs);
    Widen(std::span(_runs).subspan(first), picture.width);
    for (Run& run : std::span(_runs).subspan(first)) {
      run.first = static_cast<std::uint32_t>(_pixels.size());
      _pixels.insert(_pixels.end(), &picture.At(run.start, y), &picture.At(0, y) + run.end);
    }
    _rowStarts.push_back(static_cast<std::uint32_t>(_runs.size()));
  }
}

std::size_t Cutout::Bytes() const {
  return _pixels.size() * sizeof(Pixel) + _runs.size() * sizeof(Run) + _rowStarts.size() * sizeof(std::uint32_t);
}

void Blend(const Cutout& picture, int x, int y, Pixel tint, const SDL_Rect& clip, SDL_Surface& target) {
  if (tint == kWhitePixel) {
    BlendRuns(picture, x, y, RowBlender<false>(tint), clip, target);
  } else {
    BlendRuns(picture, x, y, RowBlender<true>(tint), clip, target);
  }
}

void Blend(Pixel color, const SDL_Rect& rect, const SDL_Rect& clip, SDL_Surface& target) {
  SDL_Rect visible;
  if (!SDL_IntersectRect(&rect, &clip, &visible)) return;
  const std::vector<Pixel> colors(visible.w, color);
  const RowBlender<false> blendRow(kWhitePixel);
  for (int row = visible.y; row < visible.y + visible.h; ++row) {
    blendRow(colors.data(), PixelAt(target, visible.x, row), visible.w);
  }
}

/// SDL's fill reads the surface's own clip, which threads that draw apart from each other cannot share.
void Fill(std::uint32_t color, const SDL_Rect& rect, const SDL_Rect& clip, SDL_Surface& target) {
  SDL_Rect visible;
  if (!SDL_IntersectRect(&rect, &clip, &visible)) return;
  for (int row = visible.y; row < visible.y + visible.h; ++row) {
    std::fill_n(reinterpret_cast<std::uint32_t*>(PixelAt(target, visible.x, row)), visible.w, color);
  }
}

}  // namespace vesk::platform
