/*
 * Checks that casts to integers clamp at the type's ends, turn NaN into 0 and cut fractions
 * towards zero, while rounding sends halves to the even neighbour.
 */
#include "engine/core/Numbers.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace vesk {
namespace {

TEST(Numbers, CastsOutOfRangeStopAtTheEnds) {
  EXPECT_EQ(ToInt(1e300), std::numeric_limits<int>::max());
  EXPECT_EQ(ToInt<std::int64_t>(9223372036854775808.0), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(ToInt(-INFINITY), std::numeric_limits<int>::min());
  EXPECT_EQ(ToInt(NAN), 0);
  EXPECT_EQ(ToInt(-13.9), -13);
}

TEST(Numbers, HalvesRoundToEven) {
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(RoundToInt(3.5), 4);
}

}  // namespace
}  // namespace vesk
