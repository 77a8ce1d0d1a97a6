#include "engine/render/SortingGroup.h"

#include "engine/assets/Fields.h"

namespace vesk {

void SortingGroup::Describe(Fields& f) {
  f("order", _sortingOrder);
  f("canvasOrder", _canvasOrder);
}

}  // namespace vesk
