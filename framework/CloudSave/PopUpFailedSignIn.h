/// Offers to try again or to play on when the cloud takes too long. It is shown by activating its node.
#pragma once

#include "framework/Architecture/Flow/PopUp/PopUpBase.h"

namespace vesk {

class PopUpFailedSignIn : public PopUpBase {
 public:
  void Describe(Fields& f) override;

  Signal<> OnContinue;
  Signal<> OnReSignIn;

 private:
  void Started() override;
  void CloseWith(const Signal<>& choice);

  Ref<Button> _continueButton;
  Ref<Button> _reSignInButton;
};

}  // namespace vesk
