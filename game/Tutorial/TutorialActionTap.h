/// A tutorial step that lifts some controls above the lock and points a finger at them, until the tap is made.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "framework/Localize/TextKey.h"
#include "game/Tutorial/TutorialActionBase.h"

namespace vesk {

class Canvas;
class TutorialFingerAndText;

class TutorialActionTap : public TutorialActionBase {
 public:
  void Describe(Fields& f) override;

  /// Lifts one more control for this run of the step alone, as a selecting hook does before the step shows.
  void AddTarget(const Ref<Node>& target);

  std::vector<Ref<Node>> LiftedTargets() const override;

  std::vector<Ref<Node>> Targets;
  /// Where the finger goes; the first target where it is empty.
  Ref<Node> FingerTargetPos;
  Template<TutorialFingerAndText> FingerAndTextTemplate;
  /// Degrees.
  float FingerRotateZ = 0;
  TextKey FingerText{"tutorial_tap"};
  /// The drawing order of the first target while it is lifted, above the lock's; the others follow it. A target
  /// that is drawn higher already goes just above where it is.
  int LiftedOrder = 999;

 private:
  struct TargetGraphic {
    Ref<Canvas> _target;
    int _defaultCanvasOrder = 0;
    bool _isOverridingSortingOrder = false;
    bool _hasCanvas = false;
  };

  void _Execute() override;
  void _End() override;

  std::vector<Ref<Node>> _addedTargets;
  std::vector<TargetGraphic> _targetGraphics;
  Ref<Node> fingerAndText;
};

}  // namespace vesk
