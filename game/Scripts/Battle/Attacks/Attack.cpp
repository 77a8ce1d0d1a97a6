/*
 * Times a unit's swings and deals their damage. FocusTarget sets the target, UPD counts down the
 * cool time and the frame delay, and AttackTarget starts a routine that waits out the swing,
 * strikes and starts the cool time again. While _isRunningAttackMotion is set, UPD starts no other
 * swing.
 */
#include "game/Scripts/Battle/Attacks/Attack.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Node.h"
#include "game/Scripts/Battle/Attacks/Hits.h"
#include "game/Scripts/Battle/Units/HasHP.h"

namespace vesk {
namespace {

constexpr double kCriticalFactor = 5;

}  // namespace

void Attack::Describe(Fields& f) {
  f("damage", _damage);
  f("attackRange", _attackRange);
  f.Optional("animator", _animator);
  f("seKey", _seKey);
  f("delayFrame", _delayFrame);
}

void Attack::SetUP(double damage, float attackRange, float motionTime, float coolTime, float criticalRate,
                   int /*delayFrame*/) {
  _damage = damage;
  _attackRange = attackRange;
  _motionTime = motionTime;
  _maxCoolTime = coolTime;
  _criticalRate = criticalRate;
  _coolTime = 0;
}

bool Attack::FocusTarget(HasHP* target) {
  const bool canFocus = target && target->IsAlive() && IsInRange(target->GetNode().WorldPosition());
  HasHP* const focus = canFocus ? target : nullptr;
  if (_target != focus) _target = focus;
  return canFocus;
}

bool Attack::IsInRange(Vec2 targetPosition) const {
  return Distance(GetNode().WorldPosition(), targetPosition) <= _attackRange;
}

void Attack::AttackTarget(HasHP& target, float speedRate) { _attackRoutine = Run(AttackMotion(target, speedRate)); }

void Attack::StopAttack() {
  _attackRoutine.Stop();
  EndSwing();
}

void Attack::DieAnim() {
  if (_animator) _animator->SetTrigger("death");
}

void Attack::UPD(float deltaTime) {
  if (_target && !_target->IsAlive()) _target = nullptr;
  if (_isRunningAttackMotion && !_target) StopAttack();
  // A damage of 0 keeps UPD from ever starting a swing. The cool time also stands still during
  // one.
  if (_isRunningAttackMotion || _damage == 0) return;

  if (!IsAttackable()) {
    _coolTime = std::max(_coolTime - deltaTime, 0.0F);
  } else if (_target && --_delayFrameCurrent <= 0) {
    _delayFrameCurrent = _delayFrame;
    AttackTarget(*_target, SpeedRateOf(deltaTime));
  }
}

Routine Attack::AttackMotion(Ref<HasHP> target, float speedRate) {
  BeginSwing(kAttackState, speedRate);
  // A motion time of 0.5 at a rate of 2 waits 0.25 seconds, so the rate must not be 0.
  co_await Seconds{_motionTime / speedRate};
  EndSwing();
  PlayHitSound(_seKey);
  // The target may have been destroyed during the wait.
  if (target) Strike(*target);
  _coolTime = _maxCoolTime;
}

void Attack::Strike(HasHP& target) const {
  // The test for 0 rules out a critical hit even on a draw of 0. A damage of 10 becomes 50 when
  // critical.
  if (_criticalRate != 0 && _criticalRate >= GameRandom().Value()) {
    target.TakeDamageCritical(_damage * kCriticalFactor);
  } else {
    target.TakeDamage(_damage);
  }
}

void Attack::BeginSwing(std::string_view state, float speedRate) {
  _isRunningAttackMotion = true;
  if (!_animator) return;
  _animator->SetSpeed(speedRate);
  _animator->Restart(state);
}

void Attack::EndSwing() {
  _isRunningAttackMotion = false;
  _attackRoutine = {};
}

}  // namespace vesk
