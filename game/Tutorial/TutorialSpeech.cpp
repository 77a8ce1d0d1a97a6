/*
 * Passes the text on to its label, which must be set before SetText is called.
 */
#include "game/Tutorial/TutorialSpeech.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Label.h"

namespace vesk {

void TutorialSpeech::Describe(Fields& f) { f("text", _text); }

void TutorialSpeech::SetText(const std::string& text) { _text->SetText(text); }

}  // namespace vesk
