/*
 * Splits a marked-up text into plain characters and a parallel list of colours. Parse alternates
 * between reading a tag and appending the run up to the next '<', with a stack of open colours
 * whose top colours the run.
 */
#include "engine/ui/text/RichText.h"

#include "platform/Utf8.h"

namespace vesk {
namespace {

constexpr std::string_view kOpeningTag = "<color=";
constexpr std::string_view kClosingTag = "</color>";

void Append(RichText& rich, std::string_view text, std::optional<Color> color) {
  rich.characters += platform::DecodeUtf8(text);
  // Fills in only the newly added characters, which keeps both lists the same length.
  rich.colors.resize(rich.characters.size(), color);
}

/// Applies the tag with which `text` begins and gives its length, or 0 where there is none.
std::size_t ReadTag(std::string_view text, std::vector<Color>& openColors) {
  if (text.starts_with(kClosingTag)) {
    // A closing tag with nothing open is still removed from the text.
    if (!openColors.empty()) openColors.pop_back();
    return kClosingTag.size();
  }
  const std::size_t end = text.find('>');
  if (!text.starts_with(kOpeningTag) || end == std::string_view::npos) return 0;
  const std::optional<Color> color = Color::Parse(text.substr(kOpeningTag.size(), end - kOpeningTag.size()));
  if (!color) return 0;
  openColors.push_back(*color);
  return end + 1;
}

}  // namespace

RichText RichText::Parse(std::string_view text) {
  RichText rich;
  std::vector<Color> openColors;
  while (!text.empty()) {
    if (const std::size_t tagLength = ReadTag(text, openColors)) {
      text.remove_prefix(tagLength);
      continue;
    }
    // The search starts at 1 so that a '<' that opens no tag is taken as text and the loop moves
    // on: "a<b" is read as "a", then "<b".
    const std::string_view plain = text.substr(0, text.find('<', 1));
    Append(rich, plain, openColors.empty() ? std::nullopt : std::optional(openColors.back()));
    text.remove_prefix(plain.size());
  }
  return rich;
}

RichText RichText::Literal(std::string_view text) {
  RichText rich;
  Append(rich, text, std::nullopt);
  return rich;
}

}  // namespace vesk
