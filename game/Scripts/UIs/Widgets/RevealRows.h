/// The rows of a draw's reveal, which lay out ten places for what may be a single draw.
#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace vesk {

class Node;

/// Hides each row of `places` in which no place is shown, so that an unused row takes no room.
void FoldEmptyRows(const std::vector<Ref<Node>>& places);

}  // namespace vesk
