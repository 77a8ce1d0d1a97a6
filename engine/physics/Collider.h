/// Shapes that queries can find. They follow their node's transform, and count while they are active and enabled.
#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace vesk {

/// Marks the node that the colliders on it and below it are parts of. It moves nothing.
class Body : public Component {};

class Collider;
/// In world units. The colliders come in the order in which they were enabled.
std::vector<Ref<Collider>> OverlapCircle(Vec2 centre, float radius);

class Collider : public Component {
 public:
  void Describe(Fields& f) override;

  /// The body on this node or the nearest ancestor, or null.
  Body* AttachedBody() const;

  Vec2 Offset() const { return _offset; }
  void SetOffset(Vec2 offset) { _offset = offset; }

  /// In world units. Touching counts.
  virtual bool Overlaps(Vec2 centre, float radius) const = 0;

 private:
  friend std::vector<Ref<Collider>> OverlapCircle(Vec2 centre, float radius);

  void Enabled() override;
  void Disabled() override;

  Vec2 _offset;
  /// Counts each enabling and disabling, so that the entry of an earlier enabling reads as gone.
  unsigned _enablings = 0;
};

/// Stays round under an uneven scale, by the larger of the two factors.
class CircleCollider : public Collider {
 public:
  void Describe(Fields& f) override;
  bool Overlaps(Vec2 centre, float radius) const override;

  void SetRadius(float radius) { _radius = radius; }

 private:
  float _radius = 0.5F;
};

/// With no size of its own it covers its node's rectangle.
class BoxCollider : public Collider {
 public:
  void Describe(Fields& f) override;
  bool Overlaps(Vec2 centre, float radius) const override;

  void SetSize(Vec2 size) { _size = size; }

 private:
  Vec2 _size;
};

inline std::vector<Ref<Collider>> OverlapPoint(Vec2 point) { return OverlapCircle(point, 0); }

}  // namespace vesk
