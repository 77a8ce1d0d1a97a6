/// Places its node's children in cells of one size, row by row from the top left.
#pragma once

#include "engine/ui/layout/Layout.h"

namespace vesk {

class Grid : public Layout {
 public:
  void Describe(Fields& f) override;

 private:
  Vec2 Measure(const Items& items, Vec2 room) const override;
  void Place(const Items& items, const Rect& room) const override;

  int ColumnsIn(float width) const;

  Vec2 _cell;
  Vec2 _spacing;
  /// 0 stands for as many as fit.
  int _columns = 0;
};

}  // namespace vesk
