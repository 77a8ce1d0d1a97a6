/// Plays the opening once, for a player who has not fought yet.
#pragma once

#include "engine/scene/Component.h"

namespace vesk {

class AnimationController;
class Button;

class CheckOpening : public Component {
 public:
  void Describe(Fields& f) override;

  /// The opening has reached its end, or is skipped.
  void onCallBack();

 private:
  void Woke() override;

  Ref<Node> _openingObj;
  Ref<Button> _button;
  Ref<AnimationController> _openingAnim;
};

}  // namespace vesk
