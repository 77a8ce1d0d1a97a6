/*
 * Maps a language tag to a position in kCodes by its first part, falling back to English. A tag
 * the player chose and one from the system differ only for Japanese.
 */
#include "framework/Localize/Language.h"

#include <algorithm>
#include <array>

#include "engine/core/SplitText.h"

namespace vesk {
namespace {

// The position is the language's number. A search for zh stops at 3, so 4 is reached only through
// the script or region.
constexpr std::array<std::string_view, kLanguageCount> kCodes = {"en", "ja", "es", "zh", "zh", "ru",
                                                                 "th", "vi", "ko", "de", "fr"};
constexpr std::string_view kTagSeparators = "-_.";
constexpr int kEnglish = 0;
constexpr int kJapanese = 1;
constexpr int kSimplifiedChinese = 3;
constexpr int kTraditionalChinese = 4;

bool NamesTraditionalScript(std::string_view scriptOrRegion) {
  return scriptOrRegion == "Hant" || scriptOrRegion == "TW" || scriptOrRegion == "HK" || scriptOrRegion == "MO";
}

}  // namespace

bool HasLanguage(std::string_view tag) {
  const auto parts = SplitText(tag, kTagSeparators);
  return !parts.empty() && std::ranges::find(kCodes, parts[0]) != kCodes.end();
}

int LangKindOfChoice(std::string_view tag) {
  if (!HasLanguage(tag)) return kEnglish;
  const auto parts = SplitText(tag, kTagSeparators);
  const int kind = static_cast<int>(std::ranges::find(kCodes, parts[0]) - kCodes.begin());
  // Only the second part is looked at: zh-TW gives 4, while zh-CN and zh-Hans-TW give 3.
  const bool isTraditional = kind == kSimplifiedChinese && parts.size() > 1 && NamesTraditionalScript(parts[1]);
  return isTraditional ? kTraditionalChinese : kind;
}

int LangKindOfSystem(std::string_view tag) {
  const int kind = LangKindOfChoice(tag);
  return kind == kJapanese ? kEnglish : kind;
}

}  // namespace vesk
