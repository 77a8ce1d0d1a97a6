#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Node.h"

namespace vesk {
namespace {

struct EnabledColliders {
  std::vector<Ref<Collider>> list;
};

/// How far `offset` reaches past a box along one of the box's axes.
float GapAlong(Vec2 axis, float halfSize, Vec2 offset) {
  const float scale = axis.Length();
  if (scale == 0) return offset.Length();
  return std::max(std::abs(offset.x * axis.x + offset.y * axis.y) / scale - halfSize * scale, 0.0F);
}

}  // namespace

void Collider::Describe(Fields& f) { f("offset", _offset); }

Body* Collider::AttachedBody() const { return GetNode().FindAbove<Body>(); }

void Collider::Enabled() { PerRun<EnabledColliders>().list.emplace_back(this); }

void Collider::Disabled() { std::erase(PerRun<EnabledColliders>().list, this); }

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
  const Rect box = _size == Vec2{} ? GetNode().LocalRect() : Rect{-_size / 2, _size / 2};
  const Transform& world = GetNode().WorldTransform();
  const Vec2 offset = centre - world.Apply(box.Centre() + Offset());
  const Vec2 half = box.Size() / 2;
  const Vec2 gap{GapAlong(world.xAxis, half.x, offset), GapAlong(world.yAxis, half.y, offset)};
  return gap.SquaredLength() <= radius * radius;
}

std::vector<Ref<Collider>> OverlapCircle(Vec2 centre, float radius) {
  std::vector<Ref<Collider>> found;
  for (const Ref<Collider>& collider : PerRun<EnabledColliders>().list) {
    if (collider && collider->Overlaps(centre, radius)) found.push_back(collider);
  }
  return found;
}

}  // namespace vesk
