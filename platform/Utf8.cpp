/*
 * Decodes by eating one character at a time off the front of a view, and encodes by working out
 * each length first. Both rest on the lead byte's count of leading one bits, which is the length
 * of a longer sequence.
 */
#include "platform/Utf8.h"

#include <bit>

namespace vesk::platform {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';
constexpr char32_t kLastCharacter = 0x10FFFF;
constexpr int kLongestSequence = 4;
constexpr int kBitsPerTrail = 6;
constexpr unsigned kTrailMark = 0x80;
constexpr unsigned kTrailBits = 0x3F;

bool IsTrail(char byte) { return std::countl_one(static_cast<unsigned char>(byte)) == 1; }

// Needs a non-empty text and always removes at least one byte, so the decoding loop ends. The
// bytes C3 A9 give length 2, then 3 << 6 | 0x29, which is U+00E9.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > kLongestSequence) return kReplacement;

  char32_t character = lead & (0x7FU >> length);
  for (int trail = 1; trail < length; ++trail) {
    // The offending byte stays in the text, so a cut-off sequence does not swallow the character
    // after it.
    if (text.empty() || !IsTrail(text.front())) return kReplacement;
    character = character << kBitsPerTrail | (static_cast<unsigned char>(text.front()) & kTrailBits);
    text.remove_prefix(1);
  }
  return character <= kLastCharacter ? character : kReplacement;
}

int EncodedLength(char32_t character) {
  if (character < 0x80) return 1;
  if (character < 0x800) return 2;
  return character < 0x10000 ? 3 : 4;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) {
    const int length = EncodedLength(character);
    // The cast to char keeps the low byte: for length 3, 0xFF00 >> 3 is 0x1FE0, which leaves E0.
    const unsigned leadMark = length == 1 ? 0 : 0xFF00U >> length;
    text += static_cast<char>(leadMark | character >> kBitsPerTrail * (length - 1));
    for (int trail = length - 2; trail >= 0; --trail) {
      text += static_cast<char>(kTrailMark | (character >> kBitsPerTrail * trail & kTrailBits));
    }
  }
  return text;
}

}  // namespace vesk::platform
