#include "engine/core/Culture.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/PerRun.h"

namespace vesk {
namespace {

struct Culture {
  char decimalMark = '.';
};

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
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
  for (const char c : Trim(text)) {
    if (c == GroupMark()) {
      if (!inWholePart || plain.empty()) return std::nullopt;
      continue;
    }
    if (c == DecimalMark() || c == 'e' || c == 'E') inWholePart = false;
    plain += c == DecimalMark() ? '.' : c;
  }
  const auto value = ParseWhole<Real>(plain);
  return value && std::isfinite(*value) ? value : std::nullopt;
}

bool EqualsInAnyCase(std::string_view text, std::string_view lowerCase) {
  return std::ranges::equal(text, lowerCase, [](unsigned char c, char lower) { return std::tolower(c) == lower; });
}

}  // namespace

char DecimalMark() { return PerRun<Culture>().decimalMark; }
char GroupMark() { return DecimalMark() == ',' ? '.' : ','; }
void SetDecimalMark(char mark) { PerRun<Culture>().decimalMark = mark; }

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

}  // namespace vesk
