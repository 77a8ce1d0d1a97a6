/// The camera: which part of the world shows where on the screen. The world's origin is in the middle.
#pragma once

#include "engine/core/Geometry.h"
#include "platform/Bitmap.h"

namespace vesk {

/// Design units, the local units under a canvas, to one world unit.
inline constexpr float kDesignUnitsPerWorldUnit = 192;
inline constexpr Vec2 kDesignSize{1080, 1920};

/// The whole design always fits. A taller screen shows more above and below it, a wider one more to the sides, up to
/// 3:4; beyond that the view is centred. "Screen" places are the window's pixels from its top left corner, y down.
class View {
 public:
  /// The view of the run's window as it is now.
  static View Current();

  explicit View(platform::PixelSize window);

  /// In design units: the size of a root canvas.
  Vec2 DesignSize() const { return _viewport.Size() * (kDesignUnitsPerWorldUnit / _pixelsPerWorldUnit); }
  Rect WorldRect() const { return ScreenToWorld().BoundsOf(_viewport); }

  /// The part of the screen that the game shows in.
  const Rect& Viewport() const { return _viewport; }

  Transform WorldToScreen() const { return {{_pixelsPerWorldUnit, 0}, {0, -_pixelsPerWorldUnit}, _viewport.Centre()}; }
  Transform ScreenToWorld() const { return WorldToScreen().Inverse(); }

 private:
  Rect _viewport;
  float _pixelsPerWorldUnit;
};

}  // namespace vesk
