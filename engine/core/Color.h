/// A colour with straight alpha, each channel from 0 to 1. Content writes it as `#rrggbb` or `#rrggbbaa`.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vesk {

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static std::optional<Color> Parse(std::string_view text);
  std::string ToText() const;

  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

constexpr Color Lerp(Color from, Color to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

}  // namespace vesk
