/// The short text of a large amount.
#pragma once

#include <string>

namespace vesk::DoubleExtentions {

/// 999, 1.9K, 1.2M and so on, cut and never rounded up; past the last suffix, 2.0e+45. Less than one shows as 1.
std::string ToBigNumString(double value);

}  // namespace vesk::DoubleExtentions

namespace vesk {

using DoubleExtentions::ToBigNumString;

}  // namespace vesk
