/// A signed length of time in 100 ns ticks.
#pragma once

#include <compare>
#include <cstdint>

#include "engine/core/Numbers.h"

namespace vesk {

// The tick count is the only state, and everything else is derived from it. Sums, differences and
// negation are plain 64-bit arithmetic, so their results must fit in an int64_t.
class TimeSpan {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}

  // Fractions are welcome in these: FromSeconds(1.5) gives 15'000'000 ticks.
  static constexpr TimeSpan FromDays(double days) { return Of(days, kTicksPerDay); }
  static constexpr TimeSpan FromHours(double hours) { return Of(hours, kTicksPerHour); }
  static constexpr TimeSpan FromMinutes(double minutes) { return Of(minutes, kTicksPerMinute); }
  static constexpr TimeSpan FromSeconds(double seconds) { return Of(seconds, kTicksPerSecond); }
  static constexpr TimeSpan FromMilliseconds(double milliseconds) { return Of(milliseconds, kTicksPerMillisecond); }

  constexpr int64_t Ticks() const { return _ticks; }

  /// The parts as a clock would show them. All are negative in a negative span.
  constexpr int Days() const { return static_cast<int>(_ticks / kTicksPerDay); }
  // The remainder takes the larger units away first: 25 h 30 min shows 1 day, 1 hour and 30
  // minutes. Division truncates towards zero, so -90 minutes shows -1 hour and -30 minutes.
  constexpr int Hours() const { return static_cast<int>(_ticks % kTicksPerDay / kTicksPerHour); }
  constexpr int Minutes() const { return static_cast<int>(_ticks % kTicksPerHour / kTicksPerMinute); }
  constexpr int Seconds() const { return static_cast<int>(_ticks % kTicksPerMinute / kTicksPerSecond); }
  constexpr int Milliseconds() const { return static_cast<int>(_ticks % kTicksPerSecond / kTicksPerMillisecond); }

  // The whole span in one unit, with its fraction: 90 minutes is 1.5 here, while Hours() gives 1.
  constexpr double TotalDays() const { return In(kTicksPerDay); }
  constexpr double TotalHours() const { return In(kTicksPerHour); }
  constexpr double TotalMinutes() const { return In(kTicksPerMinute); }
  constexpr double TotalSeconds() const { return In(kTicksPerSecond); }
  constexpr double TotalMilliseconds() const { return In(kTicksPerMillisecond); }

  constexpr auto operator<=>(const TimeSpan&) const = default;
  constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
  constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

 private:
  // The half tick takes the sign of the value, so that opposite spans round alike: 2.6 ticks
  // becomes 3.1 and -2.6 becomes -3.1 before ToInt.
  static constexpr TimeSpan Of(double count, int64_t unit) {
    const double ticks = count * static_cast<double>(unit);
    return TimeSpan(ToInt<int64_t>(ticks + (ticks < 0 ? -0.5 : 0.5)));
  }

  // Past 2^53 ticks, about 28 years, a double no longer tells neighbouring ticks apart.
  constexpr double In(int64_t unit) const { return static_cast<double>(_ticks) / static_cast<double>(unit); }

  int64_t _ticks = 0;
};

}  // namespace vesk
