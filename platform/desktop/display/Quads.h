/// What both ways of drawing need to know about a quad.
#pragma once

#include <SDL.h>

#include "platform/Graphics.h"

namespace vesk::platform {

/// Layouts often land on exact halves; these all go the same way, whatever their rounding errors.
int NearestPixel(float coordinate);

/// Its edges run along the screen's, to within a fraction of a pixel. It may be mirrored.
bool IsUpright(const Quad& quad);

/// The whole pixels that an upright quad covers. Quads that share an edge share no pixel and leave no gap.
SDL_Rect CoveredPixels(const Quad& quad);

/// Draws two triangles. `source` is in fractions of `texture`, which is null for a plain colour.
void RenderQuad(SDL_Renderer& renderer, SDL_Texture* texture, SDL_FRect source, const Quad& quad, Pixel color);

}  // namespace vesk::platform
