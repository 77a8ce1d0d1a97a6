/*
 * Reads the languages' files of texts and reports the entries that break the rules. The first file
 * gets only the checks that need no other file, and these also yield its placeholders by key. Each
 * later file gets the same checks and is then compared with that result in both directions: for
 * keys it lacks, and for keys or placeholders that the first does not have.
 */
#include "framework/Localize/TextCheck.h"

#include <map>
#include <set>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/ContentFiles.h"
#include "engine/core/Format.h"
#include "framework/Localize/LocalizeDataAsset.h"
#include "platform/Fonts.h"
#include "platform/Services.h"
#include "platform/Utf8.h"

namespace vesk {
namespace {

using Placeholders = std::set<std::string>;
using PlaceholdersByKey = std::map<std::string, Placeholders>;

Placeholders PlaceholdersOf(std::string_view text) {
  Placeholders found;
  // Stepping by two passes over an escaped "{{" whole, so that its second brace is not taken for
  // an opening one. "Hi {0}, {{x}}" gives just "{0", as the closing brace is not kept. An opening
  // brace that is never closed gives the rest of the text. In the set, neither order nor
  // repetition counts, so a translation may move a placeholder or use it twice.
  for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 2)) {
    if (!text.substr(open).starts_with("{{")) found.emplace(text.substr(open, text.find('}', open) - open));
  }
  return found;
}

void CheckFormat(ContentCheck& check, const Data& entry) {
  constexpr std::size_t kMostArguments = 10;
  try {
    // A trial with ten zeros, so that the indices 0 to 9 have an argument. The result is dropped;
    // only the exception matters, and its message becomes the report.
    FormatList(entry.text, std::vector<FormatArg>(kMostArguments, 0));
  } catch (const std::invalid_argument& error) {
    check.Require(false, entry.source, error.what());
  }
}

void CheckCharacters(ContentCheck& check, const Data& entry) {
  for (const char32_t character : platform::DecodeUtf8(entry.text)) {
    // A line feed breaks the line and is not drawn, so it needs no glyph.
    if (character == '\n' || Platform().fonts->HasGlyph(character)) continue;
    check.Require(false, entry.source,
                  Format("no font has the character '{0}'", platform::EncodeUtf8({&character, 1})));
  }
}

PlaceholdersByKey CheckAlone(ContentCheck& check, const Data& file) {
  PlaceholdersByKey texts;
  for (const Data& entry : file.items) {
    check.Require(entry.kind == Data::Kind::Text, entry.source, "expected a text");
    // The first entry of a key stays in the map, so its placeholders are the ones that count in
    // the comparison.
    const bool isNew = texts.emplace(entry.name, PlaceholdersOf(entry.text)).second;
    check.Require(isNew, entry.source, Format("the key '{0}' is there twice", entry.name));
    CheckFormat(check, entry);
    CheckCharacters(check, entry);
  }
  return texts;
}

void CheckTranslation(ContentCheck& check, const Data& file, const PlaceholdersByKey& base) {
  const PlaceholdersByKey texts = CheckAlone(check, file);
  for (const auto& [key, placeholders] : base) {
    // Reported against the file, since a missing key has no entry to point to.
    check.Require(texts.contains(key), file.source, Format("the key '{0}' is missing", key));
  }
  for (const Data& entry : file.items) {
    const auto original = base.find(entry.name);
    check.Require(original != base.end(), entry.source, Format("English has no key '{0}'", entry.name));
    // The end is tested again because it must not be dereferenced. The lookup in the other map
    // finds its key, as CheckAlone entered the names of this same file.
    check.Require(original == base.end() || original->second == texts.at(entry.name), entry.source,
                  Format("the placeholders of '{0}' differ from the English ones", entry.name));
  }
}

}  // namespace

void CheckTexts(ContentCheck& check, const std::vector<std::string>& languages) {
  ContentFiles& files = ContentFiles::Get();
  // The list must hold at least one language. This read stands outside any Try: the comparisons
  // below cannot do without its result.
  const PlaceholdersByKey base = CheckAlone(check, files.ReadJson(LocalizeDataAsset::FileOf(languages.front())));
  for (std::size_t i = 1; i < languages.size(); ++i) {
    const std::string name = LocalizeDataAsset::FileOf(languages[i]);
    check.Try([&] { CheckTranslation(check, files.ReadJson(name), base); });
  }
}

}  // namespace vesk
