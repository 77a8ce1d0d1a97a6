/// The checked ways from floating point to integer. A plain cast of a value out of range is undefined.
#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace vesk {

/// Cuts towards zero and stops at the ends of `Int`'s range. NaN gives 0.
template <std::integral Int = int>
constexpr Int ToInt(double value) {
  using Limits = std::numeric_limits<Int>;
  if (value != value) return 0;
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<Int>(value);
}

/// Halves go to the even neighbour.
inline double RoundToEven(double value) { return std::nearbyint(value); }

inline int RoundToInt(double value) { return ToInt(RoundToEven(value)); }
inline int FloorToInt(double value) { return ToInt(std::floor(value)); }
inline int CeilToInt(double value) { return ToInt(std::ceil(value)); }

}  // namespace vesk
