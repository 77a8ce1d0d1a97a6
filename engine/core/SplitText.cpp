/*
 * Collects views into the caller's text, which must outlive them; a text of separators alone gives
 * no parts.
 */
#include "engine/core/SplitText.h"

#include <algorithm>

namespace vesk {

std::vector<std::string_view> SplitText(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> parts;
  for (auto start = text.find_first_not_of(separators); start != std::string_view::npos;) {
    // Cuts npos down to the text's end for the last part.
    const auto end = std::min(text.find_first_of(separators, start), text.size());
    parts.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return parts;
}

}  // namespace vesk
