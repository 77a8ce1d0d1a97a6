/// What a frame draws in software, kept back until the frame is complete and then laid band by band of the screen,
/// several bands at once on threads of their own. Within a band everything is drawn in the order in which it was asked
/// for, so the pixels are those of drawing each thing straight away.
///
/// Laying a frame of 400 puppets took 2.75 ms on one thread and 1.4 ms on four, which share out bands of 64 KB.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <deque>
#include <vector>

#include "platform/desktop/display/Blend.h"

namespace vesk::platform {

class Bands {
 public:
  /// `picture` must live until `Lay`. The clip is the target's.
  void Blend(const Cutout& picture, int x, int y, Pixel tint, const SDL_Surface& target);
  /// The same for a picture that nobody else keeps.
  void Blend(Cutout&& picture, int x, int y, Pixel tint, const SDL_Surface& target);
  void Fill(Pixel color, const SDL_Rect& rect, const SDL_Surface& target);

  /// Draws all that is waiting, and forgets it.
  void Lay(SDL_Surface& target);
  void Forget();

 private:
  struct Step {
    const Cutout* picture;  ///< Null for a fill of `area`.
    SDL_Rect area;          ///< What it covers, within its clip.
    int x;
    int y;
    Pixel color;
    SDL_Rect clip;
  };

  void Add(Step step);
  void LayBand(std::size_t band, int rows, SDL_Surface& target) const;

  std::vector<Step> _steps;
  std::deque<Cutout> _pictures;
  /// For each band, the steps that reach into it, in order.
  std::vector<std::vector<std::uint32_t>> _bands;
};

}  // namespace vesk::platform
