/// Lays pictures and colours over an opaque 32-bit surface, within a clip rectangle.
///
/// Why this loop and not SDL's: SDL's blitter is several times slower on sprites with soft edges and on any with a
/// tint, and freeing one of thousands of surfaces makes it search them all. A bare SDL loop over the 3353 sprites of a
/// frame of 400 puppets, each already rasterised at its size, takes 16 to 20 ms (`PuppetsAgainstBareSdl`). Our loop
/// blended every pixel of every box in 4.8 ms of that frame; skipping the clear margins and copying the opaque runs
/// took it to 2.2 ms on one thread, and the whole frame, scene and all, to a fifth of the bare SDL loop or less.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <span>
#include <vector>

#include "platform/Bitmap.h"

namespace vesk::platform {

/// A picture with its clear pixels cut away, to be blended many times. It keeps, row by row, runs of the pixels that a
/// blend has to touch, one after another in memory, and marks the runs that are opaque: under no tint they are copied.
class Cutout {
 public:
  struct Run {
    std::int32_t start;  ///< From the picture's left edge.
    std::int32_t end;
    std::uint32_t first;  ///< Of its pixels, in `pixels`.
    bool isOpaque;
  };

  Cutout() = default;
  explicit Cutout(const Bitmap& picture);

  int Width() const { return _width; }
  int Height() const { return _height; }
  std::span<const Run> Row(int y) const { return {_runs.data() + _rowStarts[y], _runs.data() + _rowStarts[y + 1]}; }
  const Pixel* PixelsOf(const Run& run) const { return _pixels.data() + run.first; }
  std::size_t Bytes() const;

 private:
  int _width = 0;
  int _height = 0;
  std::vector<Pixel> _pixels;
  std::vector<Run> _runs;
  std::vector<std::uint32_t> _rowStarts;
};

/// Puts the picture's top left corner at (x, y), with its colours and alpha multiplied by `tint`. Each of these
/// touches the target's pixels within `clip` and nothing else of it, so that threads may draw apart from each other.
void Blend(const Cutout& picture, int x, int y, Pixel tint, const SDL_Rect& clip, SDL_Surface& target);

void Blend(Pixel color, const SDL_Rect& rect, const SDL_Rect& clip, SDL_Surface& target);

/// `color` is the target's own, as SDL_MapRGB gives it.
void Fill(std::uint32_t color, const SDL_Rect& rect, const SDL_Rect& clip, SDL_Surface& target);

}  // namespace vesk::platform
