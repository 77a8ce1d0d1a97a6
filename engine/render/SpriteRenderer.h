/// Shows a sprite at its own size, with its pivot on the node's.
#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"
#include "engine/render/View.h"

namespace vesk {

class SpriteRenderer : public Graphic {
 public:
  void Describe(Fields& f) override;

  const Sprite& GetSprite() const { return _sprite; }
  void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }

  /// Design units to one local unit: 192 in the world, 1 under a canvas.
  void SetPixelsPerUnit(float pixelsPerUnit) { _pixelsPerUnit = pixelsPerUnit; }

  Rect LocalBounds() const override;
  void Draw(Painter& painter) override;

 private:
  Sprite _sprite;
  float _pixelsPerUnit = kDesignUnitsPerWorldUnit;
};

}  // namespace vesk
