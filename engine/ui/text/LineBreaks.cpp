#include "engine/ui/text/LineBreaks.h"

#include <string_view>

namespace vesk {
namespace {

constexpr std::u32string_view kNeverFirst =
    U"!%),.:;?]}”’…、。，．：；！？％）］｝」』】〉》・ー～々ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view kNeverLast = U"([{“‘（［｛「『【〈《";

constexpr std::u32string_view kThaiLeadingVowels = U"เแโใไ";
constexpr std::u32string_view kThaiTrailingLetters = U"ะาำๅๆฯ";
/// A vowel mark that is always followed by the syllable's last consonant.
constexpr char32_t kThaiMaiHanAkat = U'\u0E31';

bool IsOneOf(char32_t character, std::u32string_view set) { return set.find(character) != set.npos; }
bool IsWithin(char32_t character, char32_t first, char32_t last) { return character >= first && character <= last; }

bool IsCombiningMark(char32_t character) {
  return IsWithin(character, U'\u0300', U'\u036F') || character == kThaiMaiHanAkat ||
         IsWithin(character, U'\u0E34', U'\u0E3A') || IsWithin(character, U'\u0E47', U'\u0E4E');
}

/// Chinese and Japanese characters, with their punctuation. Korean has spaces and breaks at those.
bool IsIdeographic(char32_t character) {
  return IsWithin(character, U'\u2E80', U'\u9FFF') || IsWithin(character, U'\uFF00', U'\uFFEF');
}

}  // namespace

bool IsBreakingSpace(char32_t character) {
  return character == U' ' || character == U'\u3000' || character == kZeroWidthSpace;
}

bool FormCluster(char32_t before, char32_t after) {
  return IsCombiningMark(after) || IsOneOf(after, kThaiTrailingLetters) || IsOneOf(before, kThaiLeadingVowels) ||
         before == kThaiMaiHanAkat;
}

bool MayBreakBetween(char32_t before, char32_t after) {
  if (IsBreakingSpace(after) || FormCluster(before, after)) return false;
  if (IsOneOf(after, kNeverFirst) || IsOneOf(before, kNeverLast)) return false;
  return IsBreakingSpace(before) || IsIdeographic(before) || IsIdeographic(after);
}

}  // namespace vesk
