/*
 * Lays items out in a line along either axis, with member pointers choosing which coordinate is
 * the length. SizesIn settles the item sizes for both Measure and Place, so the two agree when
 * given the same room. Place then aligns the whole line in the room and walks along it.
 */
#include "engine/ui/layout/LineLayout.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"

namespace vesk {

void LineLayout::Describe(Fields& f) {
  Layout::Describe(f);
  f("spacing", _spacing);
  f("stretch", _stretches);
  f("share", _shares);
}

Vec2 LineLayout::Measure(const Items& items, Vec2 room) const {
  const std::vector<Vec2> sizes = SizesIn(items, room);
  Vec2 needed;
  needed.*_along = LengthOf(sizes);
  for (const Vec2 size : sizes) needed.*_across = std::max(needed.*_across, size.*_across);
  return needed;
}

void LineLayout::Place(const Items& items, const Rect& room) const {
  const std::vector<Vec2> sizes = SizesIn(items, room.Size());
  const Rect line = _alignment.Place(Measure(items, room.Size()), room);
  const bool runsDown = _along == &Vec2::y;

  float travelled = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Aligns the item across the line; the coordinate along it is replaced next. A column starts
    // at the top and subtracts, as y points up.
    Vec2 corner = _alignment.Place(sizes[i], line).min;
    corner.*_along = runsDown ? line.max.y - travelled - sizes[i].y : line.min.x + travelled;
    Put(*items[i], {corner, corner + sizes[i]});
    travelled += sizes[i].*_along + _spacing;
  }
}

float LineLayout::WeightOf(const Node& item) const {
  // The item's own setting wins even when it is 0, which keeps that item out of an equal share.
  if (const LayoutItem* settings = item.Find<LayoutItem>()) return settings->Grow();
  return _shares ? 1 : 0;
}

/// An item with a weight has no length of its own, only its part of what the others leave.
std::vector<Vec2> LineLayout::SizesIn(const Items& items, Vec2 room) const {
  std::vector<Vec2> sizes;
  float totalWeight = 0;
  for (const Node* item : items) {
    Vec2& size = sizes.emplace_back(item->Size());
    if (_stretches) size.*_across = room.*_across;
    if (WeightOf(*item) > 0) size.*_along = 0;
    totalWeight += WeightOf(*item);
  }
  // With no weights there is nothing to share out, and the division below would be by zero.
  if (totalWeight <= 0) return sizes;

  // Spacing counts as taken. In a room of 100 with spacing 10, an item of 20 and weights 1 and 3
  // leave 60, shared as 15 and 45. When the others overflow, weighted items get 0.
  const float left = std::max(room.*_along - LengthOf(sizes), 0.0F);
  for (std::size_t i = 0; i < items.size(); ++i) sizes[i].*_along += left * WeightOf(*items[i]) / totalWeight;
  return sizes;
}

float LineLayout::LengthOf(const std::vector<Vec2>& sizes) const {
  float length = 0;
  for (const Vec2 size : sizes) length += size.*_along + _spacing;
  return sizes.empty() ? 0 : length - _spacing;
}

}  // namespace vesk
