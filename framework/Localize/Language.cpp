#include "framework/Localize/Language.h"

#include <algorithm>
#include <array>

#include "engine/core/SplitText.h"

namespace vesk {
namespace {

constexpr std::array<std::string_view, kLanguageCount> kCodes = {"en", "ja", "es", "zh", "zh", "ru",
                                                                 "th", "vi", "ko", "de", "fr"};
constexpr int kEnglish = 0;
constexpr int kJapanese = 1;
constexpr int kSimplifiedChinese = 3;
constexpr int kTraditionalChinese = 4;

bool NamesTraditionalScript(std::string_view scriptOrRegion) {
  return scriptOrRegion == "Hant" || scriptOrRegion == "TW" || scriptOrRegion == "HK" || scriptOrRegion == "MO";
}

}  // namespace

int LangKindOfChoice(std::string_view tag) {
  const auto parts = SplitText(tag, "-_.");
  const auto code = parts.empty() ? kCodes.end() : std::ranges::find(kCodes, parts[0]);
  if (code == kCodes.end()) return kEnglish;
  const int kind = static_cast<int>(code - kCodes.begin());
  const bool isTraditional = kind == kSimplifiedChinese && parts.size() > 1 && NamesTraditionalScript(parts[1]);
  return isTraditional ? kTraditionalChinese : kind;
}

int LangKindOfSystem(std::string_view tag) {
  const int kind = LangKindOfChoice(tag);
  return kind == kJapanese ? kEnglish : kind;
}

}  // namespace vesk
