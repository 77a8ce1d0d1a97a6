/*
 * Loads a group's place in the order of drawing and falls back to the group's own node where no
 * footing is given.
 */
#include "engine/render/SortingGroup.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"

namespace vesk {

void SortingGroup::Describe(Fields& f) {
  f("order", _sortingOrder);
  f("canvasOrder", _canvasOrder);
  f.Optional("footing", _footing);
}

const Node& SortingGroup::Footing() const { return _footing ? *_footing : GetNode(); }

}  // namespace vesk
