#include "engine/core/Random.h"

#include "engine/core/Geometry.h"
#include "engine/core/PerRun.h"

namespace vesk {
namespace {

struct Generators {
  Random game{0};
  Random cosmetic{1};
};

}  // namespace

// A counter with an odd stride, scrambled by two rounds of shift and multiply (the SplitMix64 scheme).
uint64_t Random::NextBits() {
  uint64_t bits = _state += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

float Random::Value() {
  constexpr int kFloatBits = 24;
  constexpr float kLargest = (1 << kFloatBits) - 1;
  return static_cast<float>(NextBits() >> (64 - kFloatBits)) / kLargest;
}

float Random::Range(float min, float max) { return Lerp(min, max, Value()); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // 64 bits over at most 2^32 outcomes: the remainder's bias is far too small to observe.
  const auto outcomes = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(NextBits() % outcomes));
}

Random& GameRandom() { return PerRun<Generators>().game; }
Random& CosmeticRandom() { return PerRun<Generators>().cosmetic; }

void SeedRandom(uint64_t seed) {
  Random seeds(seed);
  GameRandom() = Random(seeds.NextBits());
  CosmeticRandom() = Random(seeds.NextBits());
}

}  // namespace vesk
