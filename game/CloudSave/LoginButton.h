/// Offers the first sign-in, after which the cloud copy is restored and the home screen is brought up to date.
#pragma once

#include "engine/scene/Component.h"
#include "framework/Localize/TextKey.h"

namespace vesk {

class Button;
class CashStackView;
class Label;

class LoginButton : public Component {
 public:
  void Describe(Fields& f) override;

  /// The refresh after a restore, which changes the models without telling their listeners.
  void OnLoginButton();

 private:
  void Woke() override;
  void Enabled() override;
  void Step() override { ShowState(); }

  void OnTap();
  void OnSignedIn(bool success);
  Routine BlockTouches();
  void ShowState();
  const TextKey& HintText() const;

  /// The badges of the two mobile platforms' game accounts.
  Ref<Node> _googleObj;
  Ref<Node> _appleObj;
  Ref<Button> _button;
  Ref<Node> _touchBlocker;
  Ref<CashStackView> _cashStackViewCoin;
  Ref<CashStackView> _cashStackViewGem;
  /// Takes the button's place after the first sign-in.
  Ref<Node> _signedInView;
  /// Shows one of the four texts.
  Ref<Label> _hint;
  TextKey _offerText;
  TextKey _inBattleText;
  TextKey _failedText;
  TextKey _signedInText;
  const TextKey* _shownText = nullptr;
  RoutineHandle _blocking;
  double _preTouchTime = 0;
  bool _hasFailed = false;
};

}  // namespace vesk
