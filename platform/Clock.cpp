/*
 * Turns the system clock's count from 1970 into ticks from year 1, and adds the zone's offset for
 * local time.
 */
#include "platform/Clock.h"

#include <chrono>
#include <ctime>

namespace vesk::platform {
namespace {

constexpr int64_t kTicksAt1970 = Clock::kSecondsBefore1970 * Clock::kTicksPerSecond;

using Ticks = std::chrono::duration<int64_t, std::ratio<1, Clock::kTicksPerSecond>>;

}  // namespace

int64_t SystemClock::UtcTicks() const {
  return kTicksAt1970 + std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::LocalTicks() const {
  const int64_t utc = UtcTicks();
  const std::time_t seconds = (utc - kTicksAt1970) / kTicksPerSecond;
  std::tm local{};
  localtime_r(&seconds, &local);
  // The offset is in seconds east of UTC, summer time included: two hours ahead adds 7200 *
  // 10,000,000 = 72,000,000,000 ticks.
  return utc + local.tm_gmtoff * kTicksPerSecond;
}

}  // namespace vesk::platform
