/// A falling stone. It is aimed at a point, harms only by its splash, and shakes the stage.
#pragma once

#include "game/Scripts/Battle/Attacks/Bullet.h"

namespace vesk {

class StoneSkillBullet : public Bullet {
 public:
  void Describe(Fields& f) override;

  void SetUp(double damage, Vec2 targetPosition);
  void SetRange(float range) { _explosionDistance = range; }

  void UPD(float deltaTime) override;

 private:
  void Hit() override;

  /// Spins by itself, while the rest points along the fall.
  Ref<Node> _image;
  Vec2 _targetPosition;
  /// In the world, in degrees.
  float _spin = 0;
  float _rotateSpeed = 0;
};

}  // namespace vesk
