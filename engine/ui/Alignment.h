/// Where something lies in a larger box, and which sides of a box follow what is in it.
#pragma once

#include "engine/core/Geometry.h"

namespace vesk {

class Fields;
class Node;

/// Content writes it as it writes an anchor: "centre", "left", "top-right" and so on.
struct Alignment {
  /// The place of a rectangle of the given size inside `box`.
  Rect Place(Vec2 size, const Rect& box) const;

  Vec2 fraction{0.5F, 0.5F};  ///< From the lower left corner.
};

/// Content writes "none", "width", "height" or "both".
struct ContentFit {
  explicit operator bool() const { return width || height; }
  void Resize(Node& node, Vec2 contentSize) const;

  bool width = false;
  bool height = false;
};

void Visit(Fields& f, Alignment& alignment);
void Visit(Fields& f, ContentFit& fit);

}  // namespace vesk
