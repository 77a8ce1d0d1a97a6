/// Lays pictures and colours over an opaque 32-bit surface, within its clip rectangle.
///
/// SDL's blitter is not used for this: it is several times slower on sprites with soft edges and on any with a tint,
/// and freeing one of thousands of surfaces makes it search them all.
#pragma once

#include <SDL.h>

#include "platform/Bitmap.h"

namespace vesk::platform {

/// Puts the picture's top left corner at (x, y), with its colours and alpha multiplied by `tint`.
void Blend(const Bitmap& picture, int x, int y, Pixel tint, SDL_Surface& target);

void Blend(Pixel color, const SDL_Rect& rect, SDL_Surface& target);

}  // namespace vesk::platform
