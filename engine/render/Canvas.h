/// A sheet of interface. One with no canvas above it scales its node to design units and sizes it to the view.
/// Sheets are drawn by rising order, and in tree order where that is equal. What is under no canvas has order 0.
#pragma once

#include "engine/render/Visual.h"

namespace vesk {

class Canvas : public Visual {
 public:
  void Describe(Fields& f) override;

  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }

  /// Whether a canvas inside another is drawn at its own order. Content turns it on by giving an order.
  bool OverrideSorting() const { return _overrideSorting; }
  void SetOverrideSorting(bool overrides) { _overrideSorting = overrides; }

  /// Known once it is enabled.
  bool IsRoot() const { return _isRoot; }

 private:
  void Enabled() override;
  void Step() override;
  void Amend(DrawState& state) const override;

  void FitToView();

  int _sortingOrder = 0;
  bool _overrideSorting = false;
  bool _isRoot = false;
};

/// The order of the sheet that `node` is drawn on now: that of the nearest canvas at or above it that is a root or is
/// drawn at its own order, as the drawing takes it. 0 under no canvas.
int SheetOrderOf(const Node& node);

}  // namespace vesk
