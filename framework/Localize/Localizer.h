/// The game's texts by key, in the current language.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Format.h"
#include "engine/core/Ref.h"

namespace vesk {

class Label;
class LocalizeDataAsset;

class Localizer {
 public:
  /// The language's index, chosen from the device on first use. It is not saved.
  static int LangKind();
  static void SetLangKind(int langKind);

  static LocalizeDataAsset& Data();
  /// Has the next use fetch the asset again.
  static void ReImport();

  static bool CanLocalize(std::string_view key);

  /// With arguments the text is a format, as for `Format`; without, its braces stay as they are.
  template <class... Args>
  static std::string Localize(std::string_view key, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
      return TextOf(key);
    } else {
      return Format(TextOf(key), args...);
    }
  }

  /// Gives the label the language's font settings.
  static void Localize(Label& label);

  /// Gives the label the language's font settings and the text.
  template <class... Args>
  static void Localize(Label& label, std::string_view key, const Args&... args) {
    Show(label, Localize(key, args...));
  }

 private:
  static std::string TextOf(std::string_view key);
  static void Show(Label& label, const std::string& text);

  Ref<LocalizeDataAsset> _data;
  bool _reImport = false;
  std::optional<int> _valueLangKind;
};

}  // namespace vesk
