/// Which of the game's languages a language tag such as "de", "ko_KR" or "zh-Hant" stands for.
#pragma once

#include <string_view>

namespace vesk {

inline constexpr int kLanguageCount = 11;

bool HasLanguage(std::string_view tag);
/// For a tag that the player asked for by name. One that the game does not have gives 0, English.
int LangKindOfChoice(std::string_view tag);

/// The same, except that a Japanese device gets 0 as well.
int LangKindOfSystem(std::string_view tag);

}  // namespace vesk
