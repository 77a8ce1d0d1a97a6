/*
 * Sets the label's text on waking, and again when a step finds another language than the one last
 * shown.
 */
#include "framework/Localize/TextLocalizer.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "framework/Localize/LocalizeDataAsset.h"
#include "framework/Localize/Localizer.h"

namespace vesk {

void TextLocalizer::Describe(Fields& f) {
  f.Optional("text", _text);
  f("key", _key);
  f("parameters", _parameters);
}

void TextLocalizer::Step() {
  if (_lang != Localizer::LangKind()) ChangeText();
}

void TextLocalizer::ChangeText() {
  // Noted before the label is looked for, so that a node without one is not searched at each step.
  _lang = Localizer::LangKind();
  if (!_text) _text = GetNode().Find<Label>();
  if (!_text) return;

  Localizer::Data().Localize(*_text, _key);
  if (_parameters.empty()) return;
  const std::vector<FormatArg> arguments(_parameters.begin(), _parameters.end());
  // The text just set still has its placeholders, so it is read back as the format.
  _text->SetText(FormatList(_text->Text(), arguments));
}

}  // namespace vesk
