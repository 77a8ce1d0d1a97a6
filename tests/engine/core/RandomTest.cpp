/*
 * Checks that a seed replays the game's sequence, that cosmetic draws do not advance it, and that
 * integer draws leave out the upper bound.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <map>

namespace vesk {
namespace {

TEST(Random, CosmeticDrawsLeaveTheGamesSequenceAlone) {
  SeedRandom(7);
  const float first = GameRandom().Value();
  SeedRandom(7);
  EXPECT_NE(CosmeticRandom().Value(), first);
  EXPECT_EQ(GameRandom().Value(), first);
}

TEST(Random, IntegersAreEvenlySpreadBelowTheUpperBound) {
  Random random(1);
  std::map<int, int> counts;
  for (int i = 0; i < 3000; ++i) ++counts[random.Range(-1, 2)];
  for (const int value : {-1, 0, 1}) EXPECT_NEAR(counts[value], 1000, 100);
  EXPECT_EQ(counts.size(), 3U);
  // An empty range gives back its lower bound.
  EXPECT_EQ(random.Range(4, 4), 4);
}

}  // namespace
}  // namespace vesk
