/*
 * Looks texts up in one table per language and fits labels to the language shown. Loading creates
 * the tables empty; the first lookup in one fills it from its file, and AddData can fill it
 * beforehand instead. Filling goes to a table's list and lookups to the dictionary got from it, so
 * texts have to be added before the first lookup.
 */
#include "framework/Localize/LocalizeDataAsset.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/assets/ContentFiles.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/text/TypefaceNames.h"
#include "framework/Localize/Language.h"
#include "framework/Localize/Localizer.h"
#include "framework/Localize/TextBoxCheck.h"
#include "framework/Localize/TextCheck.h"

namespace vesk {
namespace {

constexpr float kSmallestTranslatedSize = 24;

// Turns kCurrentLanguage, -1, into the language in use. Any other negative number becomes a huge
// index, which the at calls reject by throwing.
std::size_t IndexOf(int editorIndex) {
  return static_cast<std::size_t>(editorIndex == LocalizeDataAsset::kCurrentLanguage ? Localizer::LangKind()
                                                                                     : editorIndex);
}

// Content spells a line break as a backslash and an n. Each pair becomes one character, so a text
// of a, the pair and b shrinks from four characters to three.
std::string WithLineBreaks(std::string text) {
  constexpr std::string_view kSpelledBreak = "\\n";
  for (auto at = text.find(kSpelledBreak); at != std::string::npos; at = text.find(kSpelledBreak, at)) {
    text.replace(at, kSpelledBreak.size(), "\n");
  }
  return text;
}

}  // namespace

LocalizeDataAsset& LocalizeDataAsset::Load() { return Assets::Get().Load<LocalizeDataAsset>("LocalizeDataAsset"); }

std::string LocalizeDataAsset::FileOf(std::string_view langName) { return Format("text/{0}.json", langName); }

void LocalizeDataAsset::Describe(Fields& f) {
  f("langName", _langName);
  f("fonts", _fonts);
  f.Check(std::ssize(_langName) == kLanguageCount && std::ssize(_fonts) == kLanguageCount,
          Format("each of the {0} languages needs a name and a font", kLanguageCount));
}

void LocalizeDataAsset::Check(ContentCheck& check) {
  CheckTexts(check, _langName);
  CheckTextBoxes(check, *this, _langName);
}

std::string LocalizeDataAsset::Localize(std::string_view key, int editorIndex) {
  const StringTable::Dictionary& texts = GetList(editorIndex);
  // The text is copied before its breaks are replaced, so the table keeps the spelled form.
  if (const auto found = texts.find(key); found != texts.end()) return WithLineBreaks(found->second);
  const std::string missing = "NoData:" + std::string(key);
  LogWarning(missing);
  CountFault();
  return missing;
}

void LocalizeDataAsset::Localize(Label& label, std::string_view key) {
  TextSetting(label);
  label.SetText(Localize(key));
}

const StringTable::Dictionary& LocalizeDataAsset::GetList(int editorIndex) {
  const std::size_t language = IndexOf(editorIndex);
  StringTable& table = _localize.at(language);
  // An empty list is the sign of an unread table, so a language whose file has no texts is read
  // again at each call.
  if (table.GetList().empty()) ReadTable(language);
  return table.GetTable();
}

platform::Typeface LocalizeDataAsset::GetFont(int editorIndex) const { return _fonts.at(IndexOf(editorIndex)); }

void LocalizeDataAsset::TextSetting(Label& label) const {
  if (Localizer::LangKind() == kBaseLanguage) return;
  label.SetFont(GetFont());
  label.SetAutoSize(kSmallestTranslatedSize, label.FontSize());
}

void LocalizeDataAsset::ResetData(int length) { _localize.assign(static_cast<std::size_t>(length), {}); }

void LocalizeDataAsset::AddData(const StringTable::Dictionary& texts, int index) {
  std::vector<StringPair>& list = _localize.at(IndexOf(index)).GetList();
  // Unlike the overload below, this does not check for keys already listed, and an index out of
  // range throws instead of being logged.
  for (const auto& [key, text] : texts) list.emplace_back(key, text);
}

void LocalizeDataAsset::AddData(const std::string& key, const std::string& value, int index) {
  // Only the upper end is checked here; -1 passes and stands for the current language.
  if (index >= std::ssize(_localize)) {
    return LogError(Format("index {0} / {1}  {2}:[{3}]", index, _localize.size(), key, value));
  }
  // The list is searched and not its dictionary, which would from then on miss whatever is added.
  std::vector<StringPair>& list = _localize.at(IndexOf(index)).GetList();
  if (std::ranges::find(list, key, &StringPair::Key) != list.end()) return LogError("重複キー　" + key);
  list.emplace_back(key, value);
}

void LocalizeDataAsset::ReadTable(std::size_t language) {
  const Data texts = ContentFiles::Get().ReadJson(FileOf(_langName.at(language)), GetSource());
  for (const Data& entry : texts.items) {
    _localize[language].GetList().emplace_back(entry.name, std::string(Fields::ForContent(entry).ReadText()));
  }
}

}  // namespace vesk
