/// Smooth scaling and turning of pictures. SDL's own software paths take the nearest pixel or darken the edges.
#pragma once

#include "platform/Graphics.h"

namespace vesk::platform {

/// Overwrites `target` with the `source` part of `bitmap` laid over `quad`.
/// Where the quad is turned its edges are smoothed; an upright quad is taken to cover the whole target.
void Resample(const Bitmap& bitmap, PixelRect source, const Quad& quad, Bitmap& target);

/// Gives clear pixels the colour of a visible neighbour, so that a GPU's filter mixes no black into an edge.
Bitmap BleedColors(const Bitmap& bitmap);

}  // namespace vesk::platform
