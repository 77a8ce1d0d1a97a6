/// The side of the owned-skill list that a lesson works with: the tile that it points at. The list takes this side, so
/// a lesson reaches it without naming a view.
#pragma once

#include "engine/scene/Component.h"

namespace vesk {

class SkillTileList : public Component {
 public:
  /// Null while the list has no tile.
  virtual Node* FirstTile() const = 0;
};

}  // namespace vesk
