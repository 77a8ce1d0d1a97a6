/*
 * Flies to a target and deals its damage on arrival. SetUP and Init store the target, the damage
 * and the starting distance and make the first step; UPD then renews the destination and Move goes
 * nearer, until Hit deals the damage and destroys the node.
 */
#include "game/Scripts/Battle/Attacks/Bullet.h"

#include "framework/RemoteConfig/GameConstant.h"
#include "game/Scripts/Battle/Attacks/Hits.h"
#include "game/Scripts/Battle/Runner/BattleSpeed.h"
#include "game/Scripts/Battle/Units/HasHP.h"

namespace vesk {
namespace {

float FlightDeltaTime() { return BattleDeltaTime(GameConstant::Get().SpeedUpRate); }

}  // namespace

void Bullet::Describe(Fields& f) {
  f("isCharacter", _isCharacter);
  f("speed", _speed);
  f("minDistance", _minDistance);
  f.Optional("explosionTemplate", _explosionTemplate);
  f("explosionDistance", _explosionDistance);
  f("curve", _curve);
  f("offset", _offset);
  f("seKey", _seKey);
  f("rotate", _rotate);
  f.Check(_speed > 0, "the speed must be above 0");
}

void Bullet::SetUP(double damage, HasHP& target) {
  _target = target;
  _targetPos = target.GetNode().WorldPosition();
  Init(damage, _targetPos);
}

void Bullet::Init(double damage, Vec2 destination) {
  _damage = damage;
  _nowPos = GetNode().WorldPosition();
  _initDistance = Distance(_nowPos, destination);
  UPD(FlightDeltaTime());
}

void Bullet::Step() {
  // A bullet with _isCharacter set moves only when UPD is called from elsewhere.
  if (!_isCharacter) UPD(FlightDeltaTime());
}

void Bullet::UPD(float deltaTime) {
  // When the target dies, its last position stays the destination, so the bullet still lands
  // there.
  if (_target && _target->IsAlive()) _targetPos = _target->GetNode().WorldPosition();
  Move(_targetPos + _offset, deltaTime);
}

void Bullet::Move(Vec2 targetPosition, float deltaTime) {
  // Keeps a bullet that has already hit from hitting again.
  if (IsKilled()) return;
  Node& node = GetNode();
  _nowPos = MoveTowards(_nowPos, targetPosition, _speed * deltaTime);
  const float remaining = Distance(_nowPos, targetPosition);
  if (remaining <= _minDistance) {
    node.SetWorldPosition(_nowPos);
    return Hit();
  }

  // From a start distance of 10 with 4 left, progress is 0.6. A start distance of 0 counts as
  // arrived, which avoids a division by 0.
  const float progress = _initDistance > 0 ? (_initDistance - remaining) / _initDistance : 1;
  // The curve's height is added only to the drawn position. In _nowPos it would pile up from step
  // to step.
  const Vec2 position = _nowPos + Vec2{0, _curve.Evaluate(progress)};
  RotateArrowTowardsDirection((position - node.WorldPosition()).Normalized());
  node.SetWorldPosition(position);
}

void Bullet::RotateArrowTowardsDirection(Vec2 direction) {
  Node& node = GetNode();
  if (_rotate != 0) {
    node.SetRotation(node.Rotation() + _rotate * Time::Delta());
  } else if (direction != Vec2{}) {
    node.SetRotation(std::atan2(direction.y, direction.x) * kDegreesPerRadian);
  }
}

void Bullet::Hit() {
  Node& node = GetNode();
  PlayHitSound(_seKey);
  // Placed under the parent, so the effect outlives the bullet's node.
  if (_explosionTemplate) _explosionTemplate.Instantiate(node.Parent(), node.WorldPosition());
  if (_target) _target->TakeDamage(_damage);
  Explode();
  node.Destroy();
}

void Bullet::Explode() { SplashDamage(GetNode(), _explosionDistance, _damage, _target.Get()); }

}  // namespace vesk
