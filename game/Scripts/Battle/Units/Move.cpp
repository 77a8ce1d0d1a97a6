/*
 * Steps a node in a straight line each frame. Aim keeps the target for both ways of walking,
 * NextPosition works out where the stride ends, and UPD moves the node there and notes the
 * distance covered.
 */
#include "game/Scripts/Battle/Units/Move.h"

#include "engine/scene/Node.h"

namespace vesk {

void Move::SetUP(float moveSpeed, float minDistance, Node* target) {
  _moveSpeed = moveSpeed;
  _minDistance = minDistance;
  _target = target;
  IsMoving = true;
}

void Move::SetTarget(Node* target) {
  IsFixedDirection = false;
  Aim(target);
}

void Move::SetFixed(Vec2 direction, Node* target) {
  IsFixedDirection = true;
  _fixedDirection = direction;
  Aim(target);
}

void Move::Aim(Node* target) {
  // Mostly the same as in the frame before, and then a new handle would only count its holders up and down.
  if (_target != target) _target = target;
}

void Move::UPD(float deltaTime) {
  // Cleared first, so that a step which returns early reports no stride.
  _lastStride = 0;
  if (!IsMoving || (!IsFixedDirection && !_target)) return;

  const Vec2 position = GetNode().WorldPosition();
  const Vec2 next = NextPosition(position, _moveSpeed * deltaTime);
  if (next == position) return;
  _lastStride = Distance(position, next);
  GetNode().SetWorldPosition(next);
}

Vec2 Move::NextPosition(Vec2 position, float stride) const {
  // With no target there is nothing to halt at.
  if (!_target) return position + _fixedDirection.Normalized() * stride;

  const Vec2 target = _target->WorldPosition();
  const float distance = Distance(position, target);
  if (distance <= _minDistance) return position;
  if (IsFixedDirection) return position + _fixedDirection.Normalized() * stride;

  const Vec2 direction = (target - position).Normalized();
  // Lands on the halting distance rather than past it: 5 away with a minimum of 2 leaves 3, so a
  // stride of 4 ends exactly 2 short of the target.
  return distance - _minDistance < stride ? target - direction * _minDistance : position + direction * stride;
}

}  // namespace vesk
