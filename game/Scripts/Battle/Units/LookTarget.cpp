/*
 * Compares world x positions and turns its node only when the side changes, either at each step
 * towards a target or once towards a given point.
 */
#include "game/Scripts/Battle/Units/LookTarget.h"

#include "engine/scene/Node.h"

namespace vesk {

void LookTarget::SetTarget(Node* target) {
  if (_target != target) _target = target;
}

void LookTarget::SetFixed(Vec2 direction) {
  if (_target) _target = nullptr;
  LookPosition(direction);
}

void LookTarget::LookPosition(Vec2 position) {
  const bool toLeft = position.x < GetNode().WorldPosition().x;
  // At an equal x it faces right.
  if (toLeft == _toLeft) return;
  _toLeft = toLeft;
  GetNode().SetTurned(toLeft);
}

void LookTarget::UPD(float) {
  if (_target) LookPosition(_target->WorldPosition());
}

}  // namespace vesk
