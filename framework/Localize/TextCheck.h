/// The content check's rules for the files of texts.
#pragma once

#include <string>
#include <vector>

namespace vesk {

class ContentCheck;

/// Each language that has a file must have exactly the first one's keys, each once and with the same placeholders,
/// and only characters that a font can show.
void CheckTexts(ContentCheck& check, const std::vector<std::string>& languages);

}  // namespace vesk
