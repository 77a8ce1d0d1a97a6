/// Where a line of text may end, by the rules of the text's language, and where a word too long for any line may
/// be parted.
#pragma once

#include <string_view>
#include <vector>

#include "platform/Typeface.h"

namespace vesk {

/// A place at which a new line may begin.
struct LineBreak {
  std::size_t at = 0;
  /// After a line feed, where the line must end.
  bool forced = false;
};

/// Each place after the first character, in order; the last is the end of the text. A typeface stands for the
/// language that it is chosen for: Thai words are found in a dictionary, Japanese breaks between phrases, and Korean
/// keeps its words whole.
std::vector<LineBreak> LineBreaksOf(std::u32string_view text, platform::Typeface language);

/// The places between what a reader sees as one character each, such as a letter with its marks, in order and
/// ending with the end of the text.
std::vector<std::size_t> CharacterBreaksOf(std::u32string_view text);

/// A space that vanishes at the end of a line.
bool IsBreakingSpace(char32_t character);

/// A character that ends its line, such as a line feed.
bool IsLineEnd(char32_t character);

}  // namespace vesk
