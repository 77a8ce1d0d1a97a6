/// Changes the order of drawing, which is otherwise the tree's: parents first, then children from first to last.
#pragma once

#include <optional>

#include "engine/render/Visual.h"

namespace vesk {

/// Draws its node's subtree, as one, over siblings of a lower order and under those of a higher. Others have order 0.
class SortingGroup : public Visual {
 public:
  void Describe(Fields& f) override;

  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }

  /// The node whose height stands for the group's under a `DepthByY`.
  const Node& Footing() const;

 private:
  int SiblingOrder() const override { return _sortingOrder; }
  void Amend(DrawState& state) const override { state.canvasOrder = _canvasOrder.value_or(state.canvasOrder); }

  int _sortingOrder = 0;
  /// Where given, the subtree is drawn among the canvases as if it were one of this order.
  std::optional<int> _canvasOrder;
  Ref<Node> _footing;
};

/// Of its node's children that have the same order, the lower on the screen is drawn in front.
class DepthByY : public Visual {
 private:
  bool SortsChildrenByY() const override { return true; }
};

}  // namespace vesk
