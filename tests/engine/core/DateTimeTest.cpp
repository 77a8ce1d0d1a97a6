/*
 * Checks dates as text, as calendar arithmetic and as the current time. Text is parsed and printed
 * back, and parsing answers bad input with nullopt where the constructor throws. Arithmetic stops
 * at the smallest and largest date. The last test swaps in a manual clock, and EndRun gives the
 * real one back.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

#include "engine/core/PerRun.h"
#include "platform/Clock.h"

namespace vesk {
namespace {

TEST(DateTime, TextSurvivesARoundTripOverTheWholeRange) {
  for (const char* text : {"0001-01-01T00:00:00", "2028-02-29T23:59:59.0000001", "9999-12-31T23:59:59.9999999"}) {
    EXPECT_EQ(DateTime::Parse(text).value().ToText(), text);
  }
  EXPECT_EQ(DateTime::Parse("0001-01-01"), DateTime::MinValue());
  EXPECT_EQ(DateTime::Parse("2027-01-04 09:30:00.5"), DateTime(2027, 1, 4, 9, 30).AddSeconds(0.5));
}

TEST(DateTime, RefusesWhatIsNoDate) {
  for (const char* text : {"", "2027-02-29", "0000-01-01", "2027-01-04T24:00", "2027-01-04T09", "2027-01-04T09:00:00Z",
                           "2027-01-04T09:00:00.12345678"}) {
    EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
  }
  EXPECT_THROW(DateTime(2027, 13, 1), std::out_of_range);
}

TEST(DateTime, ArithmeticFollowsTheCalendarAndNeverOverflows) {
  const DateTime start(2026, 12, 31, 22, 0, 0);
  const DateTime end = start.AddHours(26).AddMinutes(3);
  EXPECT_EQ(end.Date(), DateTime(2027, 1, 2));
  EXPECT_EQ(end.DayOfWeek(), Weekday::Saturday);
  // The span is 26 hours and 3 minutes, or 1 day, 2 hours and 3 minutes: Hours() is the part left
  // over after whole days, not the total.
  EXPECT_EQ((end - start).Hours(), 2);
  EXPECT_EQ((start - end).Minutes(), -3);
  EXPECT_EQ(start.AddDays(1e30), DateTime::MaxValue());
  EXPECT_EQ(DateTime().AddDays(-1), DateTime::MinValue());
}

TEST(DateTime, NowFollowsTheRunsClock) {
  platform::ManualClock clock(DateTime(2001, 1, 4).Ticks());
  DateTime::UseClock(clock);
  clock.Advance(TimeSpan::kTicksPerHour);
  EXPECT_EQ(DateTime::Now(), DateTime(2001, 1, 4, 1));
  EndRun();
  EXPECT_GT(DateTime::Now().Year(), 2020);
}

}  // namespace
}  // namespace vesk
