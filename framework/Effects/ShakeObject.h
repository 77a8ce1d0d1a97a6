/// Jolts its node about its resting place for a moment.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace vesk {

class ShakeObject : public Component {
 public:
  void Describe(Fields& f) override;

  /// Takes the resting place, the first time only.
  void Init();

  void SetShakePower(float power);
  void LockShakePowerX() { ShakePowerMin.x = ShakePowerMax.x = 0; }
  void LockShakePowerY() { ShakePowerMin.y = ShakePowerMax.y = 0; }

  /// Runs on the scene's runner, so that a node that is hidden meanwhile still returns to its place.
  void Shake();

  /// From the node's anchor, so that it stays right when the window changes its shape.
  Vec2 PosBase;
  float ShakeTime = 0.1F;
  Vec2 ShakePowerMin{1, 1};
  Vec2 ShakePowerMax{1, 1};

 private:
  void Woke() override { Init(); }

  Routine Jolt();

  bool _isInit = true;
};

}  // namespace vesk
