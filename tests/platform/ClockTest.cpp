/*
 * Checks the clock's year-one epoch against the calendar and its ticks against the system's own
 * time.
 */
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <chrono>

namespace vesk::platform {
namespace {

using namespace std::chrono;

TEST(Clock, CountsFromYearOneAsTheCalendarDoes) {
  const seconds before1970 = sys_days{1970y / January / 1} - sys_days{year{1} / January / 1};
  EXPECT_EQ(Clock::kSecondsBefore1970, before1970.count());
}

TEST(Clock, TheSystemClockTellsTheSystemsOwnTime) {
  const SystemClock clock;
  // The ticks are cut to whole seconds, so the bounds are rounded outwards: a read at 10.3 s gives
  // 10, between 10 and 11.
  const sys_seconds before = floor<seconds>(system_clock::now());
  const sys_seconds read{seconds(clock.UtcTicks() / Clock::kTicksPerSecond - Clock::kSecondsBefore1970)};
  const sys_seconds after = ceil<seconds>(system_clock::now());
  EXPECT_LE(before, read);
  EXPECT_LE(read, after);
}

}  // namespace
}  // namespace vesk::platform
