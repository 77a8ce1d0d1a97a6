/*
 * Converts colours to and from hexadecimal text, with red in the highest byte and alpha in the
 * lowest.
 */
#include "engine/core/Color.h"

#include <fmt/core.h>

#include <charconv>
#include <cstdint>

#include "engine/core/Geometry.h"
#include "engine/core/Numbers.h"

namespace vesk {
namespace {

constexpr float kChannelMax = 255;

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.size() == std::string_view("#rgb").size()) {
    // Doubles each digit, so "#f80" is read as "#ff8800". The first character is passed on as it
    // is and checked in the second call.
    return Parse(std::string{text[0], text[1], text[1], text[2], text[2], text[3], text[3]});
  }

  const bool hasAlpha = text.size() == std::string_view("#rrggbbaa").size();
  if (!text.starts_with('#') || (!hasAlpha && text.size() != std::string_view("#rrggbb").size())) return std::nullopt;

  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  if (!hasAlpha) bits = bits << 8 | 0xff;

  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / kChannelMax; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::ToText() const {
  // Clamping keeps each channel to two digits, so 1.5 is written as "ff".
  const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * kChannelMax); };
  return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace vesk
