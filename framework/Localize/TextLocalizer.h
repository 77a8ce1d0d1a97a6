/// Keeps a label showing one text in the current language.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/Localize/TextKey.h"

namespace vesk {

class Label;

/// Its key is required in practice: an empty one shows as a missing text. A label whose text code sets takes a
/// `LanguageFont` instead.
class TextLocalizer : public Component {
 public:
  void Describe(Fields& f) override;

  const std::string& Key() const { return _key.name; }
  /// The label follows at the next change of language, not at once.
  void SetKey(std::string key) { _key.name = std::move(key); }

 private:
  void Woke() override { ChangeText(); }
  void Step() override;

  void ChangeText();

  Ref<Label> _text;
  TextKey _key;
  std::vector<std::string> _parameters;
  int _lang = 0;
};

}  // namespace vesk
