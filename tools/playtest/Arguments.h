/// The words of one line of a script, taken from left to right. A missing or malformed one is a `PlayError`.
#pragma once

#include <string_view>

namespace vesk {

class Arguments {
 public:
  /// A `#` at the start of a word, outside double quotes, begins a comment.
  explicit Arguments(std::string_view line);

  bool IsEmpty() const { return _rest.empty(); }

  /// `what` names the argument in the error.
  std::string_view Word(std::string_view what);
  double Number(std::string_view what);
  /// A number that is not negative.
  double Seconds();
  /// All that is left, as it stands.
  std::string_view Rest(std::string_view what);
  /// All that is left, less the double quotes that may enclose it.
  std::string_view Text();

  /// Fails if anything is left. A command calls it before it acts.
  void End() const;

 private:
  std::string_view _rest;
};

}  // namespace vesk
