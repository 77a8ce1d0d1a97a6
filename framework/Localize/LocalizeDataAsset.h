/// The texts and the font of each language. A language's file is read when one of its texts is first asked for.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "framework/Localize/SerializableDictionary.h"
#include "platform/Typeface.h"

namespace vesk {

class Label;

class LocalizeDataAsset : public Asset {
 public:
  static constexpr int kCurrentLanguage = -1;
  /// The language that labels are designed in, and that has every key.
  static constexpr int kBaseLanguage = 0;

  static LocalizeDataAsset& Load();
  static std::string FileOf(std::string_view langName);

  void Describe(Fields& f) override;
  void Check(ContentCheck& check) override;

  /// A missing key gives "NoData:" and the key, and counts as a fault.
  std::string Localize(std::string_view key, int editorIndex = kCurrentLanguage);
  void Localize(Label& label, std::string_view key);
  bool IsLocalize(std::string_view key) { return GetList().contains(key); }

  const StringTable::Dictionary& GetList(int editorIndex = kCurrentLanguage);
  platform::Typeface GetFont(int editorIndex = kCurrentLanguage) const;

  /// Outside the base language, gives the label that language's font and lets its text shrink to fit.
  void TextSetting(Label& label) const;

  // Filling the tables. A table that has been filled is not read from its file.

  void ResetData(int length);
  void AddData(const StringTable::Dictionary& texts, int index);
  /// Logs an error and adds nothing if there is no such table, or it has the key.
  void AddData(const std::string& key, const std::string& value, int index);

 private:
  void Loaded() override { ResetData(static_cast<int>(_langName.size())); }

  void ReadTable(std::size_t language);

  std::vector<StringTable> _localize;
  std::vector<platform::Typeface> _fonts;
  std::vector<std::string> _langName;
};

}  // namespace vesk
