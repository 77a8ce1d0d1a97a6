/// How the device writes numbers and dates, and the reading of such texts. Saved data never goes through here.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

namespace vesk {

char DecimalMark();
/// Whichever of point and comma is not the decimal mark.
char GroupMark();
/// These hold for the rest of this run. The pattern is one for `strftime`.
void SetDecimalMark(char mark);
void SetDatePattern(std::string pattern);

/// The date as the device writes it, then the time to the second.
std::string DateTimeText(DateTime moment);

std::string_view Trim(std::string_view text);

// Each of these allows white space around the value, and gives nothing unless all the rest is the value.

/// Decimal digits with an optional sign.
std::optional<int> ParseInt(std::string_view text);
/// A finite number, with optional sign, group marks and exponent.
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
/// "true" or "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);
/// A date as the device writes it, with or without a time of day; or what `DateTime::Parse` reads.
std::optional<DateTime> ParseDateTime(std::string_view text);

}  // namespace vesk
