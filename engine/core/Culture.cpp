/*
 * Keeps the decimal mark and the date pattern for the current run, and reads and writes text by
 * them. Numbers are first rewritten in plain form, without group marks and with a point, and then
 * parsed strictly. Dates go through `strptime` and are rebuilt as text for `DateTime::Parse`,
 * which has the last word on whether they exist.
 */
#include "engine/core/Culture.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <ctime>
#include <string>
#include <utility>

#include "engine/core/PerRun.h"

namespace vesk {
namespace {

/// The year that `std::tm` counts from.
constexpr int kTmFirstYear = 1900;

struct Culture {
  char decimalMark = '.';
  std::string datePattern = "%m/%d/%Y";
};

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
  // `from_chars` takes no leading plus. "+-5" keeps its plus and is refused, where dropping it
  // would give -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

template <class Real>
std::optional<Real> ParseReal(std::string_view text) {
  std::string plain;
  bool inWholePart = true;
  // With a point as decimal mark, "1,234.5" becomes "1234.5", while ",5" and "1.2,3" are refused.
  // The size of the groups is not checked, so "1,2" is read as 12.
  for (const char c : Trim(text)) {
    if (c == GroupMark()) {
      if (!inWholePart || plain.empty()) return std::nullopt;
      continue;
    }
    if (c == DecimalMark() || c == 'e' || c == 'E') inWholePart = false;
    plain += c == DecimalMark() ? '.' : c;
  }
  const auto value = ParseWhole<Real>(plain);
  // `from_chars` also accepts "inf" and "nan", which are turned away here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

// `lowerCase` must already be in lower case. The text is taken as unsigned char, since `tolower`
// is undefined for negative values.
bool EqualsInAnyCase(std::string_view text, std::string_view lowerCase) {
  return std::ranges::equal(text, lowerCase, [](unsigned char c, char lower) { return std::tolower(c) == lower; });
}

std::string Write(const std::tm& parts, const std::string& pattern) {
  constexpr std::size_t kLongestText = 128;
  std::array<char, kLongestText> text{};
  // `strftime` returns 0 when the result does not fit, which makes the text empty.
  return {text.data(), std::strftime(text.data(), text.size(), pattern.c_str(), &parts)};
}

std::optional<DateTime> Read(const std::string& text, const std::string& pattern) {
  std::tm parts{};
  const char* end = strptime(text.c_str(), pattern.c_str(), &parts);
  // Refuses a mismatch, for which `strptime` returns null, as well as leftover text. Times that
  // the pattern lacks stay 0, so a bare date means midnight.
  if (end != text.data() + text.size()) return std::nullopt;
  // `strptime` takes a 30th of February, which `DateTime` refuses.
  return DateTime::Parse(fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", parts.tm_year + kTmFirstYear,
                                     parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec));
}

}  // namespace

char DecimalMark() { return PerRun<Culture>().decimalMark; }
char GroupMark() { return DecimalMark() == ',' ? '.' : ','; }
void SetDecimalMark(char mark) { PerRun<Culture>().decimalMark = mark; }
void SetDatePattern(std::string pattern) { PerRun<Culture>().datePattern = std::move(pattern); }

std::string DateTimeText(DateTime moment) {
  const std::tm parts{.tm_sec = moment.Second(),
                      .tm_min = moment.Minute(),
                      .tm_hour = moment.Hour(),
                      .tm_mday = moment.Day(),
                      .tm_mon = moment.Month() - 1,
                      .tm_year = moment.Year() - kTmFirstYear,
                      .tm_wday = static_cast<int>(moment.DayOfWeek())};
  return Write(parts, PerRun<Culture>().datePattern + " %H:%M:%S");
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return "";
  return text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first);
}

std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(Trim(text)); }
std::optional<double> ParseDouble(std::string_view text) { return ParseReal<double>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseReal<float>(text); }

std::optional<bool> ParseBool(std::string_view text) {
  if (EqualsInAnyCase(Trim(text), "true")) return true;
  if (EqualsInAnyCase(Trim(text), "false")) return false;
  return std::nullopt;
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
  const std::string trimmed(Trim(text));
  // Each pattern must use up the whole text, so a short one cannot win by accident: "09:30 PM"
  // after the date fails "%H:%M" because " PM" is left over.
  for (const char* timeOfDay : {"", " %H:%M", " %H:%M:%S", " %I:%M %p", " %I:%M:%S %p"}) {
    if (const auto moment = Read(trimmed, PerRun<Culture>().datePattern + timeOfDay)) return moment;
  }
  return DateTime::Parse(trimmed);
}

}  // namespace vesk
