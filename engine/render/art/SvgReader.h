/// Reads an SVG file into a drawing, and rejects what the rasteriser would silently leave out.
///
/// Two things are ours: `<use href="folder/name"/>` inlines another drawing with its pivot at the origin, and the
/// root's `data-slice="left top right bottom"` gives nine-slice borders.
#pragma once

#include "engine/render/art/SvgArt.h"

namespace vesk {

struct Data;

SvgArt ReadSvg(std::string_view name, const Data& root);

}  // namespace vesk
