/// Where a line of text may end, in scripts with and without spaces.
#pragma once

namespace vesk {

/// Marks a place to break at and shows nothing.
inline constexpr char32_t kZeroWidthSpace = U'\u200B';

/// A space that vanishes at the end of a line.
bool IsBreakingSpace(char32_t character);

/// Whether the two characters belong together even when their word is too long for a line, as a letter and its mark.
bool FormCluster(char32_t before, char32_t after);

/// Whether a line may end between the two characters. Thai words cannot be told apart without a dictionary, so a Thai
/// text marks its own places with spaces or `kZeroWidthSpace`.
bool MayBreakBetween(char32_t before, char32_t after);

}  // namespace vesk
