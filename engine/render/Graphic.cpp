/*
 * Gives graphics their shared fields, and the node's whole rectangle as the default tap area.
 */
#include "engine/render/Graphic.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"

namespace vesk {

void Graphic::Describe(Fields& f) {
  f("color", _color);
  f("alpha", _color.a);
  f("flash", _flash);
  f("taps", _takesTaps);
}

Rect Graphic::LocalBounds() const { return GetNode().LocalRect(); }

}  // namespace vesk
