/// A text with its `<color=#rrggbb>...</color>` tags taken out and turned into a colour for each character.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace vesk {

struct RichText {
  /// Tags nest. Anything that is not a well-formed tag stays in the text.
  static RichText Parse(std::string_view text);
  /// Reads no tags: for text that the player wrote.
  static RichText Literal(std::string_view text);

  std::u32string characters;
  std::vector<std::optional<Color>> colors;  ///< Empty where the label's own colour holds.
};

}  // namespace vesk
