/*
 * Sizes and fills a grid of equal cells. Measure and Place both take the column count from
 * ColumnsIn, so for the same width the measured block matches the cells placed in it.
 */
#include "engine/ui/layout/Grid.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Numbers.h"

namespace vesk {

void Grid::Describe(Fields& f) {
  Layout::Describe(f);
  f.Required("cell", _cell);
  f("spacing", _spacing);
  f("columns", _columns);
  f.Check(_cell.x > 0 && _cell.y > 0, "a grid's cell must have a size");
}

Vec2 Grid::Measure(const Items& items, Vec2 room) const {
  if (items.empty()) return {};
  const auto columns = static_cast<float>(ColumnsIn(room.x));
  const float rows = std::ceil(static_cast<float>(items.size()) / columns);
  // Each cell brings one spacing and the last one is taken off: 3 columns of 10 with spacing 2
  // give 12 * 3 - 2 = 34.
  return (_cell + _spacing) * Vec2{columns, rows} - _spacing;
}

void Grid::Place(const Items& items, const Rect& room) const {
  const Rect block = _alignment.Place(Measure(items, room.Size()), room);
  // Y points up, so the first cell hangs below the top edge and later rows step down.
  const Vec2 firstCorner{block.min.x, block.max.y - _cell.y};
  const int columns = ColumnsIn(room.Size().x);
  for (int i = 0; i < std::ssize(items); ++i) {
    const Vec2 steps{static_cast<float>(i % columns), -static_cast<float>(i / columns)};
    const Vec2 corner = firstCorner + (_cell + _spacing) * steps;
    Put(*items[i], {corner, corner + _cell});
  }
}

int Grid::ColumnsIn(float width) const {
  // The added spacing offsets the one that the last column lacks: a width of 34 gives 36 / 12 = 3
  // columns, and 33 gives 2.
  return _columns > 0 ? _columns : std::max(FloorToInt((width + _spacing.x) / (_cell.x + _spacing.x)), 1);
}

}  // namespace vesk
