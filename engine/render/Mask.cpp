/*
 * Narrows the inherited clip, so nested masks show only their overlap.
 */
#include "engine/render/Mask.h"

#include "engine/scene/Node.h"

namespace vesk {

void Mask::Amend(DrawState& state) const {
  state.clip = state.clip.Overlap(GetNode().WorldTransform().BoundsOf(GetNode().LocalRect()));
}

}  // namespace vesk
