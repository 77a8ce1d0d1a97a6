/// A moment of local wall time, in 100 ns ticks from the first midnight of year 1. Tick 0 stands for "never".
#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/TimeSpan.h"

namespace vesk {

class Fields;

namespace platform {
class Clock;
}

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// Arithmetic stops at `MinValue` and `MaxValue`.
class DateTime {
 public:
  constexpr DateTime() = default;
  constexpr explicit DateTime(int64_t ticks) : _ticks(std::clamp<int64_t>(ticks, 0, kMaxTicks)) {}
  /// Throws when there is no such date or time of day.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static constexpr DateTime MinValue() { return DateTime(); }
  static constexpr DateTime MaxValue() { return DateTime(kMaxTicks); }

  static DateTime Now();
  static DateTime UtcNow();
  static DateTime Today() { return Now().Date(); }
  /// Sets the clock that the rest of this run reads.
  static void UseClock(const platform::Clock& clock);

  /// Reads `2027-01-04`, `2027-01-04T09:00` or `2027-01-04T09:00:00.25`. A blank may stand for the `T`.
  static std::optional<DateTime> Parse(std::string_view text);
  /// `2027-01-04T09:00:00`, with seven decimals unless the second is whole. The same in every locale.
  std::string ToText() const;

  constexpr int64_t Ticks() const { return _ticks; }
  int Year() const;
  int Month() const;
  int Day() const;
  constexpr int Hour() const { return TimeOfDay().Hours(); }
  constexpr int Minute() const { return TimeOfDay().Minutes(); }
  constexpr int Second() const { return TimeOfDay().Seconds(); }
  Weekday DayOfWeek() const;

  /// The midnight at which this day began.
  constexpr DateTime Date() const { return DateTime(_ticks - TimeOfDay().Ticks()); }
  constexpr TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::kTicksPerDay); }

  constexpr DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  constexpr DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  constexpr DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  constexpr DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

  constexpr auto operator<=>(const DateTime&) const = default;
  constexpr DateTime operator+(TimeSpan span) const { return DateTime(_ticks + Bounded(span)); }
  constexpr DateTime operator-(TimeSpan span) const { return DateTime(_ticks - Bounded(span)); }
  constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
  constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

 private:
  static constexpr int64_t kDaysBeforeYear10000 = 3'652'059;
  static constexpr int64_t kMaxTicks = kDaysBeforeYear10000 * TimeSpan::kTicksPerDay - 1;

  static constexpr int64_t Bounded(TimeSpan span) { return std::clamp(span.Ticks(), -kMaxTicks, kMaxTicks); }

  int64_t _ticks = 0;
};

/// Content and saves hold it as its text.
void Visit(Fields& f, DateTime& value);

}  // namespace vesk
