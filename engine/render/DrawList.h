/// The enabled graphics of the scene, from back to front. Drawing and the hit test go by the same list.
#pragma once

#include <vector>

#include "engine/render/Visual.h"

namespace vesk {

class View;

struct DrawItem {
  /// Whether a point of the world lies on the graphic and inside its clip.
  bool Covers(Vec2 point) const;
  bool TakesTaps() const;

  Graphic* graphic;
  DrawState state;
};

/// The pointers hold until the end of the frame.
std::vector<DrawItem> ListGraphics(const View& view);

/// The topmost graphic that takes taps at a point of the world, or null.
Graphic* TapTargetAt(const View& view, Vec2 point);
Graphic* TapTargetAmong(const std::vector<DrawItem>& items, Vec2 point);

}  // namespace vesk
