/// Cuts a text into its parts.
#pragma once

#include <string_view>
#include <vector>

namespace vesk {

inline constexpr std::string_view kWhiteSpace = " \t\r\n";

/// The parts of `text` between any of the `separators`, less the empty ones.
std::vector<std::string_view> SplitText(std::string_view text, std::string_view separators = kWhiteSpace);

}  // namespace vesk
