/// The battle's button for extra energy. Where its first use is free, it can hold the battle until that is taken.
#pragma once

#include "game/Scripts/Ads/RewardedAdBtn.h"

namespace vesk {

class Animator;
class Canvas;

class ButtonAdEnergy : public RewardedAdBtn {
 public:
  /// The free use has not been taken.
  static bool IsFirstSave();
  static bool IsFree();

  void Describe(Fields& f) override;

  /// Draws the eye to the button.
  void Anim();

 private:
  void Started() override;
  void Enabled() override;
  void Disabled() override;
  void OnClick() override;

  Routine ForceTutorial();
  void HoldBattle(bool holds);
  void ShowFreeState();
  void Spotlight(bool isOn);

  Ref<Node> _buttonObj;
  Ref<Node> _tutorialHand;
  Ref<Node> _fourceBackGround;
  Ref<Node> _freeObj;
  Ref<Canvas> _canvas;
  Ref<Animator> _animator;
  RoutineHandle _pendingTutorial;
  bool _holdsBattle = false;
};

}  // namespace vesk
