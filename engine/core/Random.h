/// The run's seeded sources of chance. The same seed gives the same draws with every compiler and library.
#pragma once

#include <cstdint>

namespace vesk {

class Random {
 public:
  explicit Random(uint64_t seed = 0) : _state(seed) {}

  /// Uniform in [0, 1], both ends included.
  float Value();
  /// Uniform from `min` to `max`, both ends included.
  float Range(float min, float max);
  /// Uniform from `min` up to but not including `max`; `min` where that leaves nothing.
  int Range(int min, int max);

  uint64_t NextBits();

 private:
  uint64_t _state;
};

/// For everything that decides how the game goes.
Random& GameRandom();

/// For what is only seen or heard, so that a sparkle more or less changes no outcome.
Random& CosmeticRandom();

/// Seeds both for the rest of this run.
void SeedRandom(uint64_t seed);

}  // namespace vesk
