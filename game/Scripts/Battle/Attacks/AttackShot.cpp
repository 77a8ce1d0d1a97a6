/*
 * Swings like Attack, but ends by firing a bullet at the focused target instead of striking it.
 * The weapon follows the target frame by frame during the swing and is lowered afterwards, also
 * when the swing is stopped.
 */
#include "game/Scripts/Battle/Attacks/AttackShot.h"

#include "game/Scripts/Battle/Attacks/Bullet.h"
#include "game/Scripts/Battle/Attacks/Hits.h"
#include "game/Scripts/Battle/Teams.h"
#include "game/Scripts/Battle/Units/HasHP.h"
#include "game/Scripts/Battle/Units/Soldier.h"
#include "game/Scripts/UIs/Widgets/ViewSwitcher.h"

namespace vesk {

void AttackShot::Describe(Fields& f) {
  Attack::Describe(f);
  f("bulletTemplate", _bulletTemplate);
  f("bulletSpawnPoint", _bulletSpawnPoint);
  f.Optional("waeaponRotation", _waeaponRotation);
  f("aimOffset", _aimOffset);
  f.Operation("EndAttack", [this] { EndAttack(); });
}

void AttackShot::EndAttack() {
  EndSwing();
  _coolTime = _maxCoolTime;
}

void AttackShot::StopAttack() {
  Attack::StopAttack();
  LowerWeapon();
}

float AttackShot::RotateArrowTowardsDirection(Vec2 direction, bool isFacingLeft) {
  if (direction.Normalized() == Vec2{}) return 0;
  // The x axis is mirrored for a unit facing left: (-1, 1) then gives 45 degrees, not 135.
  return std::atan2(direction.y, isFacingLeft ? -direction.x : direction.x) * kDegreesPerRadian;
}

Routine AttackShot::AttackMotion(Ref<HasHP>, float speedRate) {
  BeginSwing(kAttackState, speedRate);
  // Counted by frames and not by one wait, so the aim can be renewed in each.
  for (float timer = 0; timer < _motionTime;) {
    if (_waeaponRotation && _target) AimWeapon();
    timer += Time::Delta() * speedRate;
    co_await NextFrame{};
  }
  EndAttack();
  // If the focus is lost by now, no bullet flies, though the cool time has already started.
  if (_target) Fire();
  LowerWeapon();
}

void AttackShot::LowerWeapon() {
  if (_waeaponRotation) _waeaponRotation->SetRotation(0);
}

void AttackShot::AimWeapon() {
  const Vec2 direction = _target->GetNode().WorldPosition() + _aimOffset - _waeaponRotation->WorldPosition();
  _waeaponRotation->SetRotation(RotateArrowTowardsDirection(direction, GetNode().Get<Soldier>().IsLeft()));
}

void AttackShot::Fire() {
  const Node& attacker = GetNode();
  // The bullet hangs under the attacker's parent, so it does not move along with the attacker.
  Bullet& bullet = _bulletTemplate.Instantiate(attacker.Parent(), _bulletSpawnPoint->WorldPosition());
  bullet.GetNode().SetScale(bullet.GetNode().Scale() * attacker.Scale());
  bullet.GetNode().SetTag(attacker.Tag());
  if (auto* views = bullet.GetNode().Find<ViewSwitcher>()) {
    views->SwitchView(attacker.Tag() == kEnemyTeam ? Soldier::kEnemyView : Soldier::kPlayerView);
  }
  // This comes after scale, tag and view are set, because it already makes the first step of the
  // flight, which may hit.
  bullet.SetUP(_damage, *_target);
  PlayHitSound(_seKey);
}

}  // namespace vesk
