/*
 * Sets up the label on waking and again on the first step after the language changes, looking the
 * label up if none was assigned.
 */
#include "framework/Localize/LanguageFont.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "framework/Localize/Localizer.h"

namespace vesk {

void LanguageFont::Describe(Fields& f) { f.Optional("text", _text); }

void LanguageFont::Step() {
  if (_lang != Localizer::LangKind()) Apply();
}

void LanguageFont::Apply() {
  _lang = Localizer::LangKind();
  if (!_text) _text = GetNode().Find<Label>();
  if (_text) Localizer::Localize(*_text);
}

}  // namespace vesk
