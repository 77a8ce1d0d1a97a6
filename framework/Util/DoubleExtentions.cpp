/*
 * Divides by a thousand until the value is below 1000, and uses the number of divisions to pick
 * the suffix.
 */
#include "framework/Util/DoubleExtentions.h"

#include <array>
#include <cmath>

#include "engine/core/Format.h"

namespace vesk {

std::string DoubleExtentions::ToBigNumString(double value) {
  static constexpr std::array kSuffixes = {"",   "K",  "M",  "B",  "T",  "Qa", "Qi", "Sx",
                                           "Sp", "Oc", "No", "Dc", "Ud", "Dd", "Td"};
  // Must precede the loop, which would never end for infinity. NaN gives the same text.
  if (!std::isfinite(value)) return "Infinity";
  if (value > 0 && value < 1) return "1";

  size_t thousands = 0;
  for (; value >= 1000; value /= 1000) ++thousands;

  if (thousands == 0) return ToText(std::floor(value), "F0");
  // 12345 becomes 12.345 after one division, is cut to 12.3 and gives "12.3K".
  if (thousands < kSuffixes.size()) return ToText(std::floor(value * 10) / 10, "F1") + kSuffixes[thousands];
  return Format("{0:F1}e+{1}", value, 3 * thousands);
}

}  // namespace vesk
