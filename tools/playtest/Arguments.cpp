/*
 * Cuts one line of a script into views, without copying, so the line must outlive the object and
 * all it hands out. The comment and outer white space go first, and `_rest` then holds what has
 * not been taken. Each taker goes through `Rest`, which empties `_rest` and throws when nothing is
 * left.
 */
#include "tools/playtest/Arguments.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <utility>

#include "engine/core/Culture.h"
#include "engine/core/SplitText.h"
#include "tools/playtest/PlayError.h"

namespace vesk {
namespace {

// `tap a#b # note` keeps `tap a#b `, because the first `#` is inside a word.
std::string_view WithoutComment(std::string_view line) {
  bool isQuoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const bool startsWord = i == 0 || kWhiteSpace.find(line[i - 1]) != line.npos;
    if (line[i] == '#' && startsWord && !isQuoted) return line.substr(0, i);
    if (line[i] == '"') isQuoted = !isQuoted;
    // Skips the escaped character, so that `\"` does not open or close a quote.
    if (line[i] == '\\') ++i;
  }
  return line;
}

}  // namespace

Arguments::Arguments(std::string_view line) : _rest(Trim(WithoutComment(line))) {}

std::string_view Arguments::Word(std::string_view what) {
  const std::string_view rest = Rest(what);
  const std::string_view word = rest.substr(0, rest.find_first_of(kWhiteSpace));
  // Puts back what `Rest` took beyond the word.
  _rest = Trim(rest.substr(word.size()));
  return word;
}

double Arguments::Number(std::string_view what) {
  std::string_view word = Word(what);
  // `std::from_chars` reads a minus sign but refuses a plus.
  if (word.starts_with('+')) word.remove_prefix(1);
  double number = 0;
  const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
  // The end is compared to refuse `5x`, and the last test refuses `inf` and `nan`, which
  // `std::from_chars` accepts.
  if (error != std::errc() || end != word.end() || !std::isfinite(number)) {
    throw PlayError(fmt::format("{} must be a number, not '{}'", what, word));
  }
  return number;
}

double Arguments::Seconds() {
  const double seconds = Number("SECONDS");
  if (seconds < 0) throw PlayError("SECONDS must not be negative");
  return seconds;
}

std::string_view Arguments::Rest(std::string_view what) {
  if (IsEmpty()) throw PlayError(fmt::format("{} is missing", what));
  return std::exchange(_rest, {});
}

std::string_view Arguments::Text() {
  const std::string_view text = Rest("TEXT");
  // The size test keeps a lone quote from counting as both the opening and the closing one.
  const bool isQuoted = text.size() > 1 && text.starts_with('"') && text.ends_with('"');
  return isQuoted ? text.substr(1, text.size() - 2) : text;
}

void Arguments::End() const {
  if (!IsEmpty()) throw PlayError(fmt::format("unexpected '{}'", _rest));
}

}  // namespace vesk
