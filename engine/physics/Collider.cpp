/*
 * Keeps a list of enabled colliders for the run and tests each against a circle. An entry counts
 * only while its number equals the collider's own count, which changes at each enabling and
 * disabling. Disabling therefore leaves the list alone at first, and queries must skip the stale
 * entries.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Node.h"

namespace vesk {
namespace {

/// A collider that is disabled keeps its entry until enough are stale to sweep them out together, since a battle
/// disables one with each unit that falls.
struct EnabledColliders {
  struct Entry {
    Ref<Collider> collider;
    unsigned enabling;
  };
  std::vector<Entry> list;
  std::size_t stale = 0;
};

/// How far `offset` reaches past a box along one of the box's axes.
float GapAlong(Vec2 axis, float halfSize, Vec2 offset) {
  // The axis carries the scale in its length. For axis (2, 0), half size 0.5 and offset (3, 4) the
  // distance along it is 6 / 2 = 3 and the box reaches 1, which leaves a gap of 2.
  const float scale = axis.Length();
  // An axis scaled to nothing has no direction to measure along. The whole offset then counts as
  // gap, so only a circle that reaches the box's centre can touch it.
  if (scale == 0) return offset.Length();
  return std::max(std::abs(offset.x * axis.x + offset.y * axis.y) / scale - halfSize * scale, 0.0F);
}

}  // namespace

void Collider::Describe(Fields& f) { f("offset", _offset); }

Body* Collider::AttachedBody() const { return GetNode().FindAbove<Body>(); }

void Collider::Enabled() { PerRun<EnabledColliders>().list.push_back({this, ++_enablings}); }

void Collider::Disabled() {
  // This alone makes the entry stale. A later enabling adds a new entry with a new number, so the
  // old one cannot count again and no collider is found twice.
  ++_enablings;
  auto& [list, stale] = PerRun<EnabledColliders>();
  // Sweeps once more than half are stale: of 10 entries the fifth disabling leaves them, and the
  // sixth clears them out. The rest keep their order, which queries promise.
  if (++stale * 2 <= list.size()) return;
  std::erase_if(list, [](const EnabledColliders::Entry& entry) {
    return !entry.collider || entry.collider->_enablings != entry.enabling;
  });
  stale = 0;
}

void CircleCollider::Describe(Fields& f) {
  Collider::Describe(f);
  f("radius", _radius);
  f.Check(_radius >= 0, "the radius must not be negative");
}

bool CircleCollider::Overlaps(Vec2 centre, float radius) const {
  const Transform& world = GetNode().WorldTransform();
  const float scale = std::sqrt(std::max(world.xAxis.SquaredLength(), world.yAxis.SquaredLength()));
  const float reach = radius + _radius * scale;
  return (world.Apply(Offset()) - centre).SquaredLength() <= reach * reach;
}

void BoxCollider::Describe(Fields& f) {
  Collider::Describe(f);
  f("size", _size);
  f.Check(_size.x >= 0 && _size.y >= 0, "the size must not be negative");
}

bool BoxCollider::Overlaps(Vec2 centre, float radius) const {
  // Only a size of zero both ways falls back to the node's rectangle; with one side at zero the
  // box is a line.
  const Rect box = _size == Vec2{} ? GetNode().LocalRect() : Rect{-_size / 2, _size / 2};
  const Transform& world = GetNode().WorldTransform();
  const Vec2 offset = centre - world.Apply(box.Centre() + Offset());
  const Vec2 half = box.Size() / 2;
  const Vec2 gap{GapAlong(world.xAxis, half.x, offset), GapAlong(world.yAxis, half.y, offset)};
  // The gaps along the two axes combine as the sides of a right angle, so that corners are
  // measured truly: gaps of 3 and 4 are touched by a radius of 5.
  return gap.SquaredLength() <= radius * radius;
}

std::vector<Ref<Collider>> OverlapCircle(Vec2 centre, float radius) {
  std::vector<Ref<Collider>> found;
  for (const auto& [collider, enabling] : PerRun<EnabledColliders>().list) {
    // A destroyed collider reads as null, so that test has to come before its count is read.
    if (collider && collider->_enablings == enabling && collider->Overlaps(centre, radius)) found.push_back(collider);
  }
  return found;
}

}  // namespace vesk
