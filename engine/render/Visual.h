/// A component that has a say in how its node's subtree is drawn.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace vesk {

class Graphic;

/// What the groups above a graphic do to its colours.
struct GroupLook {
  Color tint;
  float flash = 0;
  bool isGrey = false;
};

/// What a node hands down to its own graphics and to its children.
struct DrawState {
  GroupLook look;
  Rect clip;             ///< In world units.
  Transform distortion;  ///< Of the world, in drawing only: taps and clips do not follow it.
  int canvasOrder = 0;
  bool takesTaps = true;
};

class Visual : public Component {
 public:
  virtual void Amend(DrawState&) const {}

  /// A node with a higher order is drawn over its siblings.
  virtual int SiblingOrder() const { return 0; }
  virtual bool SortsChildrenByY() const { return false; }

  virtual Graphic* AsGraphic() { return nullptr; }

 private:
  Visual* AsVisual() final { return this; }
};

}  // namespace vesk
