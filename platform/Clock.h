/// The device's wall clock, in 100 ns ticks from the first midnight of year 1.
#pragma once

#include <cstdint>

namespace vesk::platform {

class Clock {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  /// From the first midnight of year 1 to that of 1970 in UTC, from which the system's clock and the times that other
  /// programs read count.
  static constexpr int64_t kSecondsBefore1970 = 62'135'596'800;

  virtual ~Clock() = default;

  /// In the device's time zone. It jumps when the player sets the clock.
  virtual int64_t LocalTicks() const = 0;
  virtual int64_t UtcTicks() const = 0;

  /// Tells the clock that so much time has passed. A real one knows already.
  virtual void Advance(int64_t /*ticks*/) {}
};

class SystemClock final : public Clock {
 public:
  int64_t LocalTicks() const override;
  int64_t UtcTicks() const override;
};

/// Moves only when it is advanced, as it is by each frame. Its time zone is UTC.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(int64_t ticks) : _ticks(ticks) {}

  int64_t LocalTicks() const override { return _ticks; }
  int64_t UtcTicks() const override { return _ticks; }

  void Advance(int64_t ticks) override { _ticks += ticks; }

 private:
  int64_t _ticks;
};

}  // namespace vesk::platform
