/// Offers to try again or to play on when the cloud takes too long, or when the copy it holds cannot be read.
#pragma once

#include "framework/Architecture/Flow/PopUp/PopUpBase.h"
#include "framework/Localize/TextKey.h"

namespace vesk {

class Label;

class PopUpFailedSignIn : public PopUpBase {
 public:
  enum class Reason { Unreached, Damaged };

  void Describe(Fields& f) override;
  /// Activates the node with the texts of the reason.
  void Show(Reason reason);

  Signal<> OnContinue;
  Signal<> OnReSignIn;

 private:
  void Started() override;
  void CloseWith(const Signal<>& choice);

  Ref<Button> _continueButton;
  Ref<Button> _reSignInButton;
  Ref<Label> _title;
  Ref<Label> _message;
  TextKey _unreachedTitle;
  TextKey _unreachedMessage;
  TextKey _damagedTitle;
  TextKey _damagedMessage;
};

}  // namespace vesk
