/// Offers the first sign-in, after which the cloud copy is restored and the home screen is brought up to date.
#pragma once

#include "engine/scene/Component.h"

namespace vesk {

class Button;
class CashStackView;

class LoginButton : public Component {
 public:
  void Describe(Fields& f) override;

  /// The refresh after a restore, which changes the models without telling their listeners.
  void OnLoginButton();

 private:
  void Woke() override;
  void Enabled() override;

  void OnTap();
  void OnSignedIn(bool success);

  /// The badges of the two mobile platforms' game accounts.
  Ref<Node> _googleObj;
  Ref<Node> _appleObj;
  Ref<Button> _button;
  Ref<Node> _touchBlocker;
  Ref<CashStackView> _cashStackViewCoin;
  Ref<CashStackView> _cashStackViewGem;
  double _preTouchTime = 0;
};

}  // namespace vesk
