/// The one formatter of texts that the player reads: `Format("{0:00}:{1:00}", minutes, seconds)`.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace vesk {

/// One value to be formatted. It does not own a text, so it must not outlive the call.
struct FormatArg {
  template <std::integral Int>
  FormatArg(Int number) : value(static_cast<int64_t>(number)) {}
  FormatArg(float number) : value(number) {}
  FormatArg(double number) : value(number) {}
  FormatArg(bool flag) : value(std::string_view(flag ? "True" : "False")) {}
  FormatArg(const char* text) : value(std::string_view(text)) {}
  FormatArg(std::string_view text) : value(text) {}
  FormatArg(const std::string& text) : value(std::string_view(text)) {}

  std::variant<int64_t, float, double, std::string_view> value;
};

/// A value's text, with the device's decimal mark. A text ignores the style; for a number it is one of
///   - nothing: the shortest digits that tell the number from its neighbours;
///   - `F1`: that many decimals; `N0`: the same with group marks; `P0`: the same in percent; `D3`: that many digits;
///   - a picture such as `00`, `0.0` or `#,0.##`, where `0` is a digit always shown and `#` one shown if needed.
/// A last digit of 5 rounds away from zero. Any other style throws.
std::string ToText(const FormatArg& value, std::string_view style = {});

/// Fills each `{index}` or `{index:style}`; `{{` and `}}` give a brace. A malformed `format` throws an error naming it.
std::string FormatList(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  return FormatList(format, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

}  // namespace vesk
