/// Keeps a puppet's legs in time with the ground that it covers, so that it neither glides nor marches on the spot.
/// What it is told holds for one frame: a unit that the battle no longer steps comes to a stand.
#pragma once

#include "engine/scene/Component.h"

namespace vesk {

class Animator;

class Gait : public Component {
 public:
  void Describe(Fields& f) override;

  /// It has covered `distance` in this frame.
  void Walk(float distance);
  /// Holds the pose.
  void Freeze();

 private:
  void LateStep() override;
  void Tell();

  Ref<Animator> _animator;
  /// The world units a second that the clip's feet cover at its own speed.
  float _clipSpeed = 0.5F;
  bool _isTold = false;
};

}  // namespace vesk
