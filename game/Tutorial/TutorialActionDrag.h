/// A tutorial step whose finger slides from one point to another, over and over, to show a drag.
#pragma once

#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Geometry.h"
#include "framework/Localize/TextKey.h"
#include "game/Tutorial/TutorialActionBase.h"

namespace vesk {

class Canvas;
class TutorialFingerAndText;

class TutorialActionDrag : public TutorialActionBase {
 public:
  /// The finger travels for a second, rests for half of one at the end, and starts again.
  static constexpr float kTravelSeconds = 1;
  static constexpr float kCycleSeconds = 1.5F;

  void Describe(Fields& f) override;

  std::vector<Ref<Node>> LiftedTargets() const override { return TargetList; }

  /// Where the finger is, in world units, `time` seconds into its cycle.
  Vec2 FingerPositionAt(float time) const;

  std::vector<Ref<Node>> TargetList;
  /// The drawing order of the target at the same index while it is lifted.
  std::vector<int> Order;
  Template<TutorialFingerAndText> FingerAndTextTemplate;
  TextKey fingerTextStr{"tutorial_drag"};
  /// In world units.
  Vec2 DragStartPos;
  Vec2 DragEndPos;

 private:
  void _Execute() override;
  void _End() override;
  void Step() override;

  Ref<Node> _lockParent;
  Ref<Node> fingerAndText;
  float dragTime = 0;
  /// Only these are taken off again: a target's own canvas stays as it was.
  std::vector<Ref<Canvas>> _addedCanvases;
};

}  // namespace vesk
