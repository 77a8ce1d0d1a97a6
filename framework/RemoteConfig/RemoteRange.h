/// The numbers that a remote value may take: those that the arithmetic of its readers can hold. A fetched value
/// outside them is refused, and its default stays in force.
#pragma once

#include <limits>

namespace vesk {

struct RemoteRange {
  /// Every finite number that `Number` can hold.
  template <class Number>
  static constexpr RemoteRange WholeOf() {
    return {static_cast<double>(std::numeric_limits<Number>::lowest()),
            static_cast<double>(std::numeric_limits<Number>::max())};
  }

  /// False for NaN.
  constexpr bool Holds(double value) const { return value >= least && value <= most; }

  double least;
  double most;
};

}  // namespace vesk
