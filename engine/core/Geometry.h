/// Points, rectangles and transforms in the plane, y up.
#pragma once

#include <cmath>

namespace vesk {

inline constexpr float kRadiansPerDegree = 0.017453292F;
inline constexpr float kDegreesPerRadian = 57.29578F;

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  /// Axis by axis.
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }

  constexpr float SquaredLength() const { return x * x + y * y; }
  float Length() const { return std::sqrt(SquaredLength()); }

  /// The zero vector where there is no direction to speak of.
  Vec2 Normalized() const {
    constexpr float kShortest = 1e-5F;
    const float length = Length();
    return length > kShortest ? *this / length : Vec2{};
  }
};

inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

constexpr float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

/// `t` is not clamped, so that an ease may overshoot.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * t; }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }

/// Moves by at most `step`, and lands exactly on `to`.
inline float MoveTowards(float from, float to, float step) {
  return std::abs(to - from) <= step ? to : from + std::copysign(step, to - from);
}
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
  const float distance = Distance(from, to);
  return distance <= step || distance == 0 ? to : from + (to - from) / distance * step;
}

struct Rect {
  Vec2 min;
  Vec2 max;

  constexpr bool operator==(const Rect&) const = default;
  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Centre() const { return (min + max) * 0.5F; }
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  constexpr bool HasArea() const { return min.x < max.x && min.y < max.y; }

  /// It has no area where the two do not meet.
  constexpr Rect Overlap(const Rect& other) const {
    return {{min.x > other.min.x ? min.x : other.min.x, min.y > other.min.y ? min.y : other.min.y},
            {max.x < other.max.x ? max.x : other.max.x, max.y < other.max.y ? max.y : other.max.y}};
  }
};

/// An affine map, given by where it takes the two unit axes and the origin.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  /// Scales, then turns counter-clockwise, then moves.
  static Transform Of(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(degrees * kRadiansPerDegree);
    const float sin = std::sin(degrees * kRadiansPerDegree);
    return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
  }

  constexpr Vec2 ApplyToVector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 Apply(Vec2 point) const { return ApplyToVector(point) + origin; }

  /// The upright box around the image of `rect`.
  Rect BoundsOf(const Rect& rect) const {
    const Vec2 centre = Apply(rect.Centre());
    const Vec2 half = rect.Size() * 0.5F;
    const Vec2 reach{std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                     std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y)};
    return {centre - reach, centre + reach};
  }

  /// `inner` first, then this.
  constexpr Transform operator*(const Transform& inner) const {
    return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
  }

  /// Negative for a mirror image.
  constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

  /// A map of scale 0 has no inverse; its stand-in takes every point to the origin.
  constexpr Transform Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return {{}, {}, {}};
    Transform inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
  }
};

}  // namespace vesk
