/// Turns a unit, which is drawn facing right, towards its target.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "game/Scripts/Battle/IUpdate.h"

namespace vesk {

class LookTarget : public Component, public IUpdate {
 public:
  void SetTarget(Node* target);
  /// Looks at `direction` as if it were a point, which is right for a unit that walks towards the middle.
  void SetFixed(Vec2 direction);
  void LookPosition(Vec2 position);

  void UPD(float deltaTime) override;
  bool IsKilled() const override { return IsDestroying(); }

  bool IsLeft() const { return _toLeft; }

 private:
  Ref<Node> _target;
  bool _toLeft = false;
};

}  // namespace vesk
