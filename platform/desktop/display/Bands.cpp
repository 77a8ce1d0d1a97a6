#include "platform/desktop/display/Bands.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>

namespace vesk::platform {
namespace {

/// Enough rows for 64 KB: few enough that the threads share the work out evenly, and a band stays in a core's cache
/// with the pictures blended over it.
constexpr int kBandBytes = 64 << 10;
constexpr int kFewestRows = 16;
constexpr unsigned kMostThreads = 4;

unsigned ThreadCount() {
  static const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1U, kMostThreads);
  return count;
}

}  // namespace

void Bands::Blend(const Cutout& picture, int x, int y, Pixel tint, const SDL_Surface& target) {
  Add({&picture, {x, y, picture.Width(), picture.Height()}, x, y, tint, target.clip_rect});
}

void Bands::Blend(Cutout&& picture, int x, int y, Pixel tint, const SDL_Surface& target) {
  Blend(_pictures.emplace_back(std::move(picture)), x, y, tint, target);
}

void Bands::Fill(Pixel color, const SDL_Rect& rect, const SDL_Surface& target) {
  Add({nullptr, rect, 0, 0, color, target.clip_rect});
}

void Bands::Add(Step step) {
  if (SDL_IntersectRect(&step.area, &step.clip, &step.area)) _steps.push_back(step);
}

void Bands::Lay(SDL_Surface& target) {
  const int rows = std::max(kFewestRows, kBandBytes / target.pitch);
  const std::size_t bandCount = (target.h + rows - 1) / rows;
  if (_bands.size() < bandCount) _bands.resize(bandCount);
  for (std::size_t i = 0; i < _steps.size(); ++i) {
    const SDL_Rect& area = _steps[i].area;
    const int last = std::min<int>((area.y + area.h - 1) / rows, bandCount - 1);
    for (int band = std::max(area.y / rows, 0); band <= last; ++band) _bands[band].push_back(i);
  }

  // Each thread takes the next band that nobody has, since what is drawn gathers in some parts of the screen.
  std::atomic<std::size_t> next = 0;
  const auto layBands = [&] {
    for (std::size_t band; (band = next.fetch_add(1, std::memory_order_relaxed)) < bandCount;) {
      LayBand(band, rows, target);
    }
  };
  {
    std::vector<std::jthread> helpers;
    try {
      for (std::size_t i = 1; i < std::min<std::size_t>(ThreadCount(), bandCount); ++i) helpers.emplace_back(layBands);
    } catch (const std::system_error&) {
      // With fewer threads than hoped for, the bands are laid all the same.
    }
    layBands();
  }
  Forget();
}

void Bands::LayBand(std::size_t band, int rows, SDL_Surface& target) const {
  const SDL_Rect rect{0, static_cast<int>(band) * rows, target.w,
                      std::min(rows, target.h - static_cast<int>(band) * rows)};
  for (const std::uint32_t index : _bands[band]) {
    const Step& step = _steps[index];
    SDL_Rect clip;
    if (!SDL_IntersectRect(&step.clip, &rect, &clip)) continue;
    if (step.picture) {
      platform::Blend(*step.picture, step.x, step.y, step.color, clip, target);
    } else if (step.color.a == SDL_ALPHA_OPAQUE) {
      platform::Fill(SDL_MapRGB(target.format, step.color.r, step.color.g, step.color.b), step.area, clip, target);
    } else {
      platform::Blend(step.color, step.area, clip, target);
    }
  }
}

void Bands::Forget() {
  _steps.clear();
  _pictures.clear();
  for (std::vector<std::uint32_t>& band : _bands) band.clear();
}

}  // namespace vesk::platform
