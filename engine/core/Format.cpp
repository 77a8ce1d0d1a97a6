/*
 * Fills the placeholders of a format text and writes numbers in a given style. `FormatList` walks
 * the text, `Fill` picks the argument, and `ToText` sends it to the `WriteValue` for its type.
 * Numbers become a `Decimal` first, so rounding, grouping and padding work on decimal digits and
 * not on binary fractions. Decimal and group marks come from the culture of the run. A malformed
 * placeholder or style throws `std::invalid_argument`.
 */
#include "engine/core/Format.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "engine/core/Culture.h"

namespace vesk {
namespace {

/// A finite number as decimal digits, of which `point` stand before the decimal mark. It may lie outside them.
struct Decimal {
  // 12.5 is held as "125" with point 2, and 0.05 as "5" with point -1.
  bool negative = false;
  std::string digits;
  int point = 0;

  int Count() const { return static_cast<int>(digits.size()); }
  // Places outside the digits read as '0', which spares the writing code any padding of its own.
  char At(int index) const { return index >= 0 && index < Count() ? digits[static_cast<size_t>(index)] : '0'; }
  bool IsZero() const { return digits.find_first_not_of('0') == std::string::npos; }
};

struct Style {
  int minWholeDigits = 1;
  int minDecimals = 0;
  int maxDecimals = 0;
  bool grouped = false;
  bool percent = false;
};

Decimal ToDecimal(int64_t number) {
  // The sign is cut from the text instead of negating the number, since the smallest int64_t has
  // no positive counterpart.
  const std::string digits = std::to_string(number).substr(number < 0 ? 1 : 0);
  return {number < 0, digits, static_cast<int>(digits.size())};
}

template <std::floating_point Real>
Decimal ToDecimal(Real number) {
  char buffer[32];
  // Without a precision, `to_chars` gives the fewest digits that read back as the same value.
  // 1234.5 becomes "1.2345e+03", hence digits "12345" and point 4.
  char* end = std::to_chars(buffer, std::end(buffer), std::abs(number), std::chars_format::scientific).ptr;
  char* exponent = std::find(buffer, end, 'e');
  std::string digits(buffer, exponent);
  std::erase(digits, '.');
  return {number < 0, digits, std::stoi(std::string(exponent + 1, end)) + 1};
}

// Rounds halves away from zero. For 9.96 to one decimal, two digits are kept and the 6 rounds up;
// both nines drop out, so the digits become "1" and the point moves from 1 to 2, which is 10.0.
void Round(Decimal& number, int decimals) {
  const int kept = number.point + decimals;
  if (kept >= number.Count()) return;
  const bool roundsUp = number.At(kept) >= '5';
  // `kept` is negative for a number far below the last decimal. Nothing remains then, and `At` has
  // already answered '0', so it does not round up.
  number.digits.resize(static_cast<size_t>(std::max(kept, 0)));
  if (!roundsUp) return;
  while (number.digits.ends_with('9')) number.digits.pop_back();
  if (number.digits.empty()) {
    number.digits.push_back('1');
    ++number.point;
  } else {
    ++number.digits.back();
  }
}

std::string Write(Decimal number, const Style& style) {
  constexpr int kGroupSize = 3;
  // The shift comes before rounding, so the decimals count in the percentage: 0.1234 with one
  // decimal gives 12.3%.
  if (style.percent) number.point += 2;
  Round(number, style.maxDecimals);
  // Must follow the rounding. It also drops the sign, so -0.004 with two decimals is written as
  // 0.00 and not -0.00.
  if (number.IsZero()) number = {};

  std::string text = number.negative ? "-" : "";
  for (int left = std::max(number.point, style.minWholeDigits); left > 0; --left) {
    text += number.At(number.point - left);
    // `left` counts the whole digits still to write, this one included. For 1234567 the mark
    // follows at 7 and 4, but not after the last digit.
    if (style.grouped && left > 1 && left % kGroupSize == 1) text += GroupMark();
  }
  int decimals = style.maxDecimals;
  while (decimals > style.minDecimals && number.At(number.point + decimals - 1) == '0') --decimals;
  if (decimals > 0) text += DecimalMark();
  for (int i = 0; i < decimals; ++i) text += number.At(number.point + i);
  if (style.percent) text += '%';
  return text;
}

// Writes the digits without rounding any away. Whole numbers never take an exponent; a real one
// does outside the plain range, so 1e15 gives "1E+15" and 0.00001 gives "1E-05".
std::string WriteShortest(Decimal number, bool mayUseExponent) {
  constexpr int kSmallestPlainExponent = -4;
  constexpr int kLargestPlainExponent = 14;
  const int exponent = number.point - 1;
  const bool plain = !mayUseExponent || (exponent >= kSmallestPlainExponent && exponent <= kLargestPlainExponent);
  if (!plain) number.point = 1;
  const std::string text = Write(number, {.maxDecimals = std::max(number.Count() - number.point, 0)});
  return plain ? text : fmt::format("{}E{:+03}", text, exponent);
}

/// One or two digits and nothing else.
std::optional<int> ParseSmallCount(std::string_view text) {
  // Keeps out the signs and blanks that `ParseInt` would take. Empty text passes this line but
  // gives nothing from `ParseInt`.
  if (text.size() > 2 || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  return ParseInt(text);
}

// With a point as decimal mark, "N" writes 1234.5 as 1,234.50, and "D3" writes 7 as 007.
std::optional<Style> ParseLetterStyle(char letter, std::string_view digits) {
  const int defaultCount = letter == 'D' ? 1 : 2;
  const auto count = digits.empty() ? defaultCount : ParseSmallCount(digits);
  if (!count) return std::nullopt;
  if (letter == 'D') return Style{.minWholeDigits = std::max(*count, 1)};
  return Style{.minDecimals = *count, .maxDecimals = *count, .grouped = letter == 'N', .percent = letter == 'P'};
}

// Only the counts matter, not where the zeros and the comma stand. "#,##0.0#" asks for at least
// one whole digit, one or two decimals, and groups.
std::optional<Style> ParsePicture(std::string_view picture) {
  const size_t mark = picture.find('.');
  const std::string_view whole = picture.substr(0, mark);
  const std::string_view decimals = mark == std::string_view::npos ? "" : picture.substr(mark + 1);
  if (whole.find_first_not_of("0#,") != std::string_view::npos) return std::nullopt;
  if (decimals.find_first_not_of("0#") != std::string_view::npos) return std::nullopt;
  return Style{.minWholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
               .minDecimals = static_cast<int>(std::ranges::count(decimals, '0')),
               .maxDecimals = static_cast<int>(decimals.size()),
               .grouped = whole.find(',') != std::string_view::npos};
}

Style ParseStyle(std::string_view text) {
  // `text` must not be empty; `WriteValue` handles an empty style before it gets here.
  const bool isLetter = std::string_view("FNPD").find(text.front()) != std::string_view::npos;
  const auto style = isLetter ? ParseLetterStyle(text.front(), text.substr(1)) : ParsePicture(text);
  if (!style) throw std::invalid_argument(fmt::format("unknown number style \"{}\"", text));
  return *style;
}

// Text ignores its style, even one that would be an error for a number.
std::string WriteValue(std::string_view text, std::string_view) { return std::string(text); }

template <class Number>
std::string WriteValue(Number number, std::string_view style) {
  // These have no decimal digits, so they must be dealt with before `ToDecimal`.
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
  if (style.empty()) return WriteShortest(ToDecimal(number), std::floating_point<Number>);
  return Write(ToDecimal(number), ParseStyle(style));
}

/// `placeholder` is what stands between the braces.
std::string Fill(std::string_view placeholder, std::span<const FormatArg> args) {
  const size_t colon = placeholder.find(':');
  const auto index = ParseSmallCount(placeholder.substr(0, colon));
  if (!index || *index >= std::ssize(args))
    throw std::invalid_argument(fmt::format("no value for {{{}}}", placeholder));
  return ToText(args[static_cast<size_t>(*index)],
                colon == std::string_view::npos ? "" : placeholder.substr(colon + 1));
}

std::string FillAll(std::string_view format, std::span<const FormatArg> args) {
  std::string text;
  for (size_t at = 0; at < format.size(); ++at) {
    const char c = format[at];
    if (c != '{' && c != '}') {
      text += c;
    } else if (at + 1 < format.size() && format[at + 1] == c) {
      text += format[++at];
    } else {
      // The placeholder ends at the next closing brace, so a style cannot contain one.
      const size_t close = format.find('}', at);
      if (c == '}' || close == std::string_view::npos) throw std::invalid_argument("a brace has no partner");
      text += Fill(format.substr(at + 1, close - at - 1), args);
      at = close;
    }
  }
  return text;
}

}  // namespace

std::string ToText(const FormatArg& value, std::string_view style) {
  return std::visit([style](auto held) { return WriteValue(held, style); }, value.value);
}

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
  try {
    return FillAll(format, args);
  } catch (const std::invalid_argument& error) {
    // Thrown anew so that the message shows the whole format text and not just the part at fault.
    throw std::invalid_argument(fmt::format("Malformed format text \"{}\": {}", format, error.what()));
  }
}

}  // namespace vesk
