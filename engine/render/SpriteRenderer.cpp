/*
 * Draws a sprite in local units, which are its design units divided by the pixels per unit: 96
 * design units at 192 per unit are 0.5 wide.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/assets/Fields.h"
#include "engine/render/Painter.h"

namespace vesk {

void SpriteRenderer::Describe(Fields& f) {
  Graphic::Describe(f);
  f("sprite", _sprite);
  f("pixelsPerUnit", _pixelsPerUnit);
  // LocalBounds divides by this.
  f.Check(_pixelsPerUnit > 0, "pixelsPerUnit must be above 0");
}

Rect SpriteRenderer::LocalBounds() const {
  const Rect bounds = _sprite.Bounds();
  return {bounds.min / _pixelsPerUnit, bounds.max / _pixelsPerUnit};
}

void SpriteRenderer::Draw(Painter& painter) {
  if (_sprite) painter.DrawSprite(_sprite, LocalBounds(), {GetColor(), Flash()});
}

}  // namespace vesk
