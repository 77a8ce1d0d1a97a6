/*
 * Drops a stone on a fixed point: `SetUp` keeps the point and picks a random spin before `Init`
 * launches the stone, `UPD` moves it and turns its picture, and `Hit` adds the shake.
 */
#include "game/Scripts/Battle/Attacks/StoneSkillBullet.h"

#include "engine/core/Random.h"
#include "game/Scripts/Battle/Stage/StageReferrence.h"

namespace vesk {
namespace {

constexpr float kHalfTurn = 180;
constexpr float kSlowestSpin = 50;
constexpr float kFastestSpin = 100;

}  // namespace

void StoneSkillBullet::Describe(Fields& f) {
  Bullet::Describe(f);
  f("image", _image);
}

void StoneSkillBullet::SetUp(double damage, Vec2 targetPosition) {
  _targetPosition = targetPosition;
  _spin = CosmeticRandom().Range(-kHalfTurn, kHalfTurn);
  _rotateSpeed = CosmeticRandom().Range(kSlowestSpin, kFastestSpin);
  Init(damage, targetPosition);
}

void StoneSkillBullet::UPD(float deltaTime) {
  Move(_targetPosition, deltaTime);
  _spin -= Time::Delta() * _rotateSpeed;
  // The node's own rotation is taken off: a spin of 30 on a node at -90 sets 120.
  _image->SetRotation(_spin - GetNode().Rotation());
}

void StoneSkillBullet::Hit() {
  Bullet::Hit();
  StageReferrence::Instance()->Shake();
}

}  // namespace vesk
