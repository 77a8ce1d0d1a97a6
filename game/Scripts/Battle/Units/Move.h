/// Walks a unit at its target, or in a fixed direction. Either way it halts a set distance short of the target.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "game/Scripts/Battle/IUpdate.h"

namespace vesk {

class Move : public Component, public IUpdate {
 public:
  void SetUP(float moveSpeed, float minDistance, Node* target);
  void SetTarget(Node* target);
  void SetFixed(Vec2 direction, Node* target);

  void Resume() { IsMoving = true; }
  void Stop() { IsMoving = false; }

  void UPD(float deltaTime) override;
  bool IsKilled() const override { return IsDestroying(); }

  /// How far the last step took it.
  float LastStride() const { return _lastStride; }

  bool IsMoving = false;
  bool IsFixedDirection = false;

 private:
  Vec2 NextPosition(Vec2 position, float stride) const;
  void Aim(Node* target);

  /// World units a second.
  float _moveSpeed = 1;
  Ref<Node> _target;
  float _minDistance = 1;
  Vec2 _fixedDirection;
  float _lastStride = 0;
};

}  // namespace vesk
