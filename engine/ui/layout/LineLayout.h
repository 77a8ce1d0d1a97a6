/// `Row` places its node's children from left to right, and `Column` from top to bottom.
#pragma once

#include "engine/ui/layout/Layout.h"

namespace vesk {

class LineLayout : public Layout {
 public:
  void Describe(Fields& f) override;

 protected:
  using Axis = float Vec2::*;

  LineLayout(Axis along, Axis across) : _along(along), _across(across) {}

 private:
  Vec2 Measure(const Items& items, Vec2 room) const override;
  void Place(const Items& items, const Rect& room) const override;

  float WeightOf(const Node& item) const;
  std::vector<Vec2> SizesIn(const Items& items, Vec2 room) const;
  float LengthOf(const std::vector<Vec2>& sizes) const;

  Axis _along;
  Axis _across;
  float _spacing = 0;
  /// Items are made as wide as the column, or as high as the row.
  bool _stretches = false;
  /// Items without a `LayoutItem` share the length equally.
  bool _shares = false;
};

class Row : public LineLayout {
 public:
  Row() : LineLayout(&Vec2::x, &Vec2::y) {}
};

class Column : public LineLayout {
 public:
  Column() : LineLayout(&Vec2::y, &Vec2::x) {}
};

}  // namespace vesk
