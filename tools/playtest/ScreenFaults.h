/// What a player would call wrong with the screen as it shows now, each fault in words that name the nodes and their
/// texts.
#pragma once

#include <string>
#include <vector>

namespace vesk {

class Sight;

/// The smallest text that can be read, in the design's units.
inline constexpr float kSmallestReadableText = 28;

/// Texts that leave their boxes or part a word to stay inside them; and, of what no pop-up's shade or whole screen
/// lies over, texts and tap targets that run past the edge of the safe area, texts over one another or under a
/// picture, and texts too small to read.
std::vector<std::string> FaultsOnScreen(const Sight& sight);

}  // namespace vesk
