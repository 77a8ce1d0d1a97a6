/*
 * Converts between ticks and calendar fields by counting days from the first day of year 1, and
 * asks the run's clock for the present time. The constructor and `Parse` share `TicksOf`, which
 * gives nothing for a date or time that does not exist; the constructor turns that into an
 * exception, `Parse` into an empty result. What `ToText` writes has a shape that `Parse` accepts.
 */
#include "engine/core/DateTime.h"

#include <fmt/core.h>

#include <chrono>
#include <stdexcept>

#include "engine/core/PerRun.h"
#include "platform/Clock.h"

namespace vesk {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year{1} / 1 / 1;
constexpr int kLastYear = 9999;

// `current` points into the object itself until another clock is set, so a copy would still refer
// to the first object's clock.
struct RunClock {
  platform::SystemClock system;
  const platform::Clock* current = &system;
};

// Ticks are never negative, so the division rounds down to the start of the day.
chrono::sys_days DayOf(DateTime moment) { return kFirstDay + chrono::days(moment.Ticks() / TimeSpan::kTicksPerDay); }

bool Within(int value, int first, int last) { return value >= first && value <= last; }

std::optional<int64_t> TicksOf(int year, int month, int day, int hour, int minute, int second) {
  // The ranges are checked before chrono sees the numbers, because its month and day types hold
  // only small values. `ok` then catches what depends on the month, such as a 30th of February.
  if (!Within(year, 1, kLastYear) || !Within(month, 1, 12) || !Within(day, 1, 31)) return std::nullopt;
  if (!Within(hour, 0, 23) || !Within(minute, 0, 59) || !Within(second, 0, 59)) return std::nullopt;
  const chrono::year_month_day date = chrono::year{year} / month / day;
  if (!date.ok()) return std::nullopt;
  // One o'clock on the second day of year 1 is 864,000,000,000 + 36,000,000,000 = 900,000,000,000
  // ticks.
  return (chrono::sys_days(date) - kFirstDay).count() * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
         minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond;
}

/// Whether `text` is `shape` with a digit in place of each 0.
bool HasShape(std::string_view text, std::string_view shape) {
  return std::ranges::equal(text, shape, [](char c, char wanted) {
    return wanted == '0' ? Within(c, '0', '9') : c == wanted || (wanted == 'T' && c == ' ');
  });
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  const auto ticks = TicksOf(year, month, day, hour, minute, second);
  if (!ticks) {
    throw std::out_of_range(fmt::format("No such time: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
  }
  _ticks = *ticks;
}

DateTime DateTime::Now() { return DateTime(PerRun<RunClock>().current->LocalTicks()); }
DateTime DateTime::UtcNow() { return DateTime(PerRun<RunClock>().current->UtcTicks()); }
// Only the address is kept, so the clock must live as long as this run may ask for the time.
void DateTime::UseClock(const platform::Clock& clock) { PerRun<RunClock>().current = &clock; }

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  constexpr std::string_view kShape = "0000-00-00T00:00:00.0000000";
  constexpr size_t kDateEnd = 10;
  constexpr size_t kMinuteEnd = 16;
  constexpr size_t kSecondEnd = 19;
  const size_t size = text.size();
  // Text may stop after the day, the minute, the second or at least one decimal. Text longer than
  // the shape fails in `HasShape`, which also compares lengths.
  const bool endsAfterAPart = size == kDateEnd || size == kMinuteEnd || size == kSecondEnd || size > kSecondEnd + 1;
  if (!endsAfterAPart || !HasShape(text, kShape.substr(0, size))) return std::nullopt;

  // The shape's own zeros fill in what is absent. "2027-01-04T09:00:00.25" gets five more, so its
  // fraction reads 2500000, which is a quarter of a second in ticks.
  const std::string full = std::string(text).append(kShape.substr(size));
  const auto number = [&](size_t at, size_t digits) { return std::stoi(full.substr(at, digits)); };
  const auto ticks = TicksOf(number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2));
  if (!ticks) return std::nullopt;
  return DateTime(*ticks + number(kSecondEnd + 1, std::string::npos));
}

std::string DateTime::ToText() const {
  const std::string text =
      fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
  const int64_t fraction = _ticks % TimeSpan::kTicksPerSecond;
  return fraction == 0 ? text : fmt::format("{}.{:07}", text, fraction);
}

int DateTime::Year() const { return static_cast<int>(chrono::year_month_day(DayOf(*this)).year()); }

int DateTime::Month() const {
  return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).month()));
}

int DateTime::Day() const {
  return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).day()));
}

// `c_encoding` counts from Sunday as 0, so `Weekday` must keep its order.
Weekday DateTime::DayOfWeek() const { return static_cast<Weekday>(chrono::weekday(DayOf(*this)).c_encoding()); }

}  // namespace vesk
