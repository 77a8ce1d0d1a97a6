/// A component that draws something at its node, and that a tap can land on.
#pragma once

#include "engine/render/Visual.h"

namespace vesk {

class Painter;

class Graphic : public Visual {
 public:
  void Describe(Fields& f) override;

  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = alpha; }

  /// From 0 to 1: how far a sprite is washed out to a white silhouette, as when it is hit.
  float Flash() const { return _flash; }
  void SetFlash(float flash) { _flash = flash; }

  /// One that takes taps does so even when it is wholly transparent.
  bool TakesTaps() const { return _takesTaps; }
  void SetTakesTaps(bool takesTaps) { _takesTaps = takesTaps; }

  /// What a tap can land on, in local units.
  virtual Rect LocalBounds() const;

  virtual void Draw(Painter& painter) = 0;

 private:
  Graphic* AsGraphic() final { return this; }

  Color _color;
  float _flash = 0;
  bool _takesTaps = false;
};

}  // namespace vesk
