/// How the device writes numbers, and the reading of numbers so written. Saved data never goes through here.
#pragma once

#include <optional>
#include <string_view>

namespace vesk {

char DecimalMark();
/// Whichever of point and comma is not the decimal mark.
char GroupMark();
/// Holds for the rest of this run.
void SetDecimalMark(char mark);

std::string_view Trim(std::string_view text);

// Each of these allows white space around the value, and gives nothing unless all the rest is the value.

/// Decimal digits with an optional sign.
std::optional<int> ParseInt(std::string_view text);
/// A finite number, with optional sign, group marks and exponent.
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
/// "true" or "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace vesk
