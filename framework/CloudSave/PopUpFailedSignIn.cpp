#include "framework/CloudSave/PopUpFailedSignIn.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"

namespace vesk {

void PopUpFailedSignIn::Describe(Fields& f) {
  PopUpBase::Describe(f);
  f("continueButton", _continueButton);
  f("reSignInButton", _reSignInButton);
}

void PopUpFailedSignIn::Started() {
  PopUpBase::Started();
  _continueButton->OnClick.Add(this, [this] { CloseWith(OnContinue); });
  _reSignInButton->OnClick.Add(this, [this] { CloseWith(OnReSignIn); });
}

void PopUpFailedSignIn::CloseWith(const Signal<>& choice) {
  Close();
  choice.Raise();
}

}  // namespace vesk
