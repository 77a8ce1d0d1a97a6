/// A projectile. It homes on its target along a height curve, and splashes half its damage on other foes nearby.
#pragma once

#include "engine/assets/Template.h"
#include "engine/audio/SoundName.h"
#include "engine/motion/Curve.h"
#include "game/Scripts/Battle/IUpdate.h"

namespace vesk {

class HasHP;

class Bullet : public Component, public IUpdate {
 public:
  void Describe(Fields& f) override;

  /// Launches it from where it is. The first step is taken at once.
  void SetUP(double damage, HasHP& target);

  void UPD(float deltaTime) override;
  bool IsKilled() const override { return IsDestroying(); }
  float ExplosionDistance() const { return _explosionDistance; }

 protected:
  void Init(double damage, Vec2 destination);
  void Move(Vec2 targetPosition, float deltaTime);
  virtual void Hit();

  /// The splash's radius; there is none at 0.
  float _explosionDistance = 0;

 private:
  void Step() override;

  void Explode();
  void RotateArrowTowardsDirection(Vec2 direction);

  /// Only the battle's loop steps it.
  bool _isCharacter = false;
  /// Over the ground, in world units a second.
  float _speed = 10;
  float _minDistance = 0.01F;
  Template<> _explosionTemplate;
  /// The height above the straight line, by the share of the flight done.
  Curve _curve;
  /// From the target to the point that is hit.
  Vec2 _offset{0, 0.1F};
  SoundName _seKey;
  /// Degrees a second; at 0 it points along its flight.
  float _rotate = 0;

  double _damage = 10;
  /// On the straight line.
  Vec2 _nowPos;
  float _initDistance = 0;
  Ref<HasHP> _target;
  /// Where the target was last seen alive.
  Vec2 _targetPos;
};

}  // namespace vesk
