#include "engine/ui/text/LineBreaks.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/PerRun.h"

namespace vesk {
namespace {

using platform::Typeface;

const char* LocaleOf(Typeface language) {
  switch (language) {
    case Typeface::Cyrillic: return "ru";
    case Typeface::Thai: return "th";
    // Phrases rather than characters, so that a word such as "ランク" stays on one line.
    case Typeface::Japanese: return "ja@lw=phrase";
    case Typeface::SimplifiedChinese: return "zh_Hans";
    case Typeface::TraditionalChinese: return "zh_Hant";
    case Typeface::Korean: return "ko";
    case Typeface::Default: break;
  }
  return "en";
}

using Iterator = std::unique_ptr<icu::BreakIterator>;

Iterator Checked(icu::BreakIterator* iterator, UErrorCode status, std::string_view rules) {
  Iterator owned(iterator);
  if (U_FAILURE(status) || !owned) {
    throw std::runtime_error("ICU has no rules for " + std::string(rules) + ": " + u_errorName(status));
  }
  return owned;
}

/// Made once a run: the Japanese phrase rules take some milliseconds to load.
struct BreakIterators {
  icu::BreakIterator& Lines(Typeface language) {
    Iterator& iterator = lines[language];
    if (!iterator) {
      UErrorCode status = U_ZERO_ERROR;
      const char* locale = LocaleOf(language);
      iterator = Checked(icu::BreakIterator::createLineInstance(icu::Locale(locale), status), status, locale);
    }
    return *iterator;
  }

  icu::BreakIterator& Characters() {
    if (!characters) {
      UErrorCode status = U_ZERO_ERROR;
      characters =
          Checked(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status), status, "characters");
    }
    return *characters;
  }

  std::map<Typeface, Iterator> lines;
  Iterator characters;
};

/// The text in UTF-16, as ICU reads it, with the character that each code unit belongs to.
class Utf16Text {
 public:
  explicit Utf16Text(std::u32string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      _text.append(static_cast<UChar32>(text[i]));
      _characterAt.resize(static_cast<std::size_t>(_text.length()), i);
    }
    _characterAt.push_back(text.size());
  }

  const icu::UnicodeString& Units() const { return _text; }
  std::size_t CharacterAt(int32_t unit) const { return _characterAt.at(static_cast<std::size_t>(unit)); }

 private:
  icu::UnicodeString _text;
  std::vector<std::size_t> _characterAt;
};

/// The classes whose letters keep together under the rule that Korean is set by: a line breaks only at spaces and
/// punctuation, never inside a word.
bool IsPartOfWord(char32_t character) {
  switch (u_getIntPropertyValue(static_cast<UChar32>(character), UCHAR_LINE_BREAK)) {
    case U_LB_ALPHABETIC:
    case U_LB_AMBIGUOUS:
    case U_LB_NUMERIC:
    case U_LB_IDEOGRAPHIC:
    case U_LB_H2:
    case U_LB_H3:
    case U_LB_JL:
    case U_LB_JV:
    case U_LB_JT: return true;
    default: return false;
  }
}

bool KeepsWordsWhole(Typeface language) { return language == Typeface::Korean; }

}  // namespace

std::vector<LineBreak> LineBreaksOf(std::u32string_view text, Typeface language) {
  std::vector<LineBreak> breaks;
  if (text.empty()) return breaks;

  const Utf16Text units(text);
  icu::BreakIterator& iterator = PerRun<BreakIterators>().Lines(language);
  iterator.setText(units.Units());
  for (int32_t unit = iterator.next(); unit != icu::BreakIterator::DONE; unit = iterator.next()) {
    const std::size_t at = units.CharacterAt(unit);
    // The rule status would say this too, but the Japanese phrase rules give the status of the wrong place.
    const bool forced = IsLineEnd(text[at - 1]);
    const bool inWord = !forced && at < text.size() && IsPartOfWord(text[at - 1]) && IsPartOfWord(text[at]);
    if (KeepsWordsWhole(language) && inWord) continue;
    breaks.push_back({at, forced});
  }
  return breaks;
}

std::vector<std::size_t> CharacterBreaksOf(std::u32string_view text) {
  std::vector<std::size_t> breaks;
  const Utf16Text units(text);
  icu::BreakIterator& iterator = PerRun<BreakIterators>().Characters();
  iterator.setText(units.Units());
  for (int32_t unit = iterator.next(); unit != icu::BreakIterator::DONE; unit = iterator.next()) {
    breaks.push_back(units.CharacterAt(unit));
  }
  return breaks;
}

bool IsBreakingSpace(char32_t character) {
  const auto code = static_cast<UChar32>(character);
  return !IsLineEnd(character) &&
         (u_isUWhiteSpace(code) || u_getIntPropertyValue(code, UCHAR_LINE_BREAK) == U_LB_ZWSPACE);
}

bool IsLineEnd(char32_t character) {
  switch (u_getIntPropertyValue(static_cast<UChar32>(character), UCHAR_LINE_BREAK)) {
    case U_LB_MANDATORY_BREAK:
    case U_LB_CARRIAGE_RETURN:
    case U_LB_LINE_FEED:
    case U_LB_NEXT_LINE: return true;
    default: return false;
  }
}

}  // namespace vesk
