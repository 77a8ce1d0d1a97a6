#include "framework/CloudSave/Base64.h"

#include "engine/core/Errors.h"

namespace vesk {
namespace {

constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPadding = '=';
constexpr int kByteBits = 8;
constexpr int kDigitBits = 6;
constexpr std::size_t kGroupDigits = 4;
constexpr int kMostPadding = 2;

}  // namespace

std::string ToBase64(std::string_view bytes) {
  std::string text;
  unsigned pending = 0;
  int bits = 0;
  for (const unsigned char byte : bytes) {
    pending = pending << kByteBits | byte;
    for (bits += kByteBits; bits >= kDigitBits;) {
      bits -= kDigitBits;
      text += kDigits[(pending >> bits) % kDigits.size()];
    }
  }
  if (bits > 0) text += kDigits[(pending << (kDigitBits - bits)) % kDigits.size()];
  while (text.size() % kGroupDigits != 0) text += kPadding;
  return text;
}

std::string FromBase64(std::string_view text) {
  if (text.size() % kGroupDigits != 0) throw DataError("the text is not Base64");
  for (int padding = 0; padding < kMostPadding && text.ends_with(kPadding); ++padding) text.remove_suffix(1);

  std::string bytes;
  unsigned pending = 0;
  int bits = 0;
  for (const char digit : text) {
    const std::size_t value = kDigits.find(digit);
    if (value == std::string_view::npos) throw DataError("the text is not Base64");
    pending = pending << kDigitBits | static_cast<unsigned>(value);
    bits += kDigitBits;
    if (bits < kByteBits) continue;
    bits -= kByteBits;
    bytes += static_cast<char>(pending >> bits);
  }
  return bytes;
}

}  // namespace vesk
