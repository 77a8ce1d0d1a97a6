/*
 * Lets a name be typed and read back: the caller fills the field with SetName, reads it through
 * Name, and answers a rejected name with ShowRefusal.
 */
#include "game/Scripts/PopUps/Modes/PopUpEditPlayerName.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "framework/Localize/Localizer.h"

namespace vesk {

void PopUpEditPlayerName::Describe(Fields& f) {
  PopUpBase::Describe(f);
  f("nameText", _nameText);
  f("refusalText", _refusalText);
}

// The refusal is hidden before the base opens the pop-up, so a reason left from an earlier try
// does not show again.
void PopUpEditPlayerName::Open(Callback onClose, Callback onApply) {
  _refusalText->GetNode().SetActive(false);
  PopUpBase::Open(std::move(onClose), std::move(onApply));
}

void PopUpEditPlayerName::SetName(const std::string& name) { _nameText->SetText(name); }

const std::string& PopUpEditPlayerName::Name() const { return _nameText->Text(); }

void PopUpEditPlayerName::ShowRefusal(const std::string& reason) {
  Localizer::Localize(*_refusalText);
  _refusalText->SetText(reason);
  _refusalText->GetNode().SetActive(true);
}

}  // namespace vesk
