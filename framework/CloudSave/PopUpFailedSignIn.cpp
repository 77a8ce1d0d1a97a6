/*
 * Shows one of two pairs of texts, chosen by the reason, and reports the player's answer through
 * one of two signals. `Show` fills in the texts and activates the node; each button then goes
 * through `CloseWith`, which differs only in the signal it raises.
 */
#include "framework/CloudSave/PopUpFailedSignIn.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Localize/Localizer.h"

namespace vesk {

void PopUpFailedSignIn::Describe(Fields& f) {
  PopUpBase::Describe(f);
  f("continueButton", _continueButton);
  f("reSignInButton", _reSignInButton);
  f("title", _title);
  f("message", _message);
  f.Required("unreachedTitle", _unreachedTitle);
  f.Required("unreachedMessage", _unreachedMessage);
  f.Required("damagedTitle", _damagedTitle);
  f.Required("damagedMessage", _damagedMessage);
}

void PopUpFailedSignIn::Show(Reason reason) {
  const bool isDamaged = reason == Reason::Damaged;
  Localizer::Localize(*_title, isDamaged ? _damagedTitle : _unreachedTitle);
  Localizer::Localize(*_message, isDamaged ? _damagedMessage : _unreachedMessage);
  GetNode().SetActive(true);
}

void PopUpFailedSignIn::Started() {
  PopUpBase::Started();
  _continueButton->OnClick.Add(this, [this] { CloseWith(OnContinue); });
  _reSignInButton->OnClick.Add(this, [this] { CloseWith(OnReSignIn); });
}

// Closes before raising, so that a listener which shows this pop-up again is not undone by the
// close.
void PopUpFailedSignIn::CloseWith(const Signal<>& choice) {
  Close();
  choice.Raise();
}

}  // namespace vesk
