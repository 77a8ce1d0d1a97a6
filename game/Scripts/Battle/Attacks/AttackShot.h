/// A ranged attack: it aims the weapon during the swing, and then fires a bullet. It never hits critically.
#pragma once

#include "engine/assets/Template.h"
#include "game/Scripts/Battle/Attacks/Attack.h"

namespace vesk {

class Bullet;

class AttackShot : public Attack {
 public:
  void Describe(Fields& f) override;

  /// Ends the swing, and starts the cool time.
  void EndAttack();
  void StopAttack() override;

  /// The weapon's own angle, in degrees, that points it along `direction` in the world.
  static float RotateArrowTowardsDirection(Vec2 direction, bool isFacingLeft);

 private:
  Routine AttackMotion(Ref<HasHP> target, float speedRate) override;

  void AimWeapon();
  void LowerWeapon();
  void Fire();

  Template<Bullet> _bulletTemplate;
  Ref<Node> _bulletSpawnPoint;
  Ref<Node> _waeaponRotation;
  /// The point of the target at which the weapon is aimed.
  Vec2 _aimOffset{0, 0.1F};
};

}  // namespace vesk
