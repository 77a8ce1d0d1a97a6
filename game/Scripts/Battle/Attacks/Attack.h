/// A unit's melee attack. The unit says whom to focus; this decides when to strike.
#pragma once

#include <string_view>

#include "engine/audio/SoundName.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "game/Scripts/Battle/IUpdate.h"

namespace vesk {

class Animator;
class HasHP;

class Attack : public Component, public IUpdate {
 public:
  void Describe(Fields& f) override;

  /// The frame delay is the template's, whatever `delayFrame` says.
  void SetUP(double damage, float attackRange, float motionTime, float coolTime, float criticalRate, int delayFrame);

  double Damange() const { return _damage; }
  void SetDamage(double damage) { _damage = damage; }
  bool IsAttackable() const { return _coolTime <= 0; }
  bool IsRunningAttackMotion() const { return _isRunningAttackMotion; }

  /// Focuses a target that lives and is in range. Any other clears the focus.
  bool FocusTarget(HasHP* target);
  bool IsInRange(Vec2 targetPosition) const;

  void AttackTarget(HasHP& target, float speedRate);
  /// A swing that is stopped deals no damage, and costs no cool time.
  virtual void StopAttack();
  void DieAnim();

  void UPD(float deltaTime) override;
  bool IsKilled() const override { return IsDestroying(); }

 protected:
  static constexpr char kAttackState[] = "Attack";

  /// One swing, at `speedRate` times the normal speed.
  virtual Routine AttackMotion(Ref<HasHP> target, float speedRate);

  void BeginSwing(std::string_view state, float speedRate);
  void EndSwing();

  double _damage = 10;
  float _attackRange = 1;
  /// From the start of a swing to its hit.
  float _motionTime = 0.5F;
  /// From a hit to the next swing.
  float _maxCoolTime = 1;
  float _coolTime = 0;
  SoundName _seKey;
  Ref<HasHP> _target;

 private:
  void Strike(HasHP& target) const;

  Ref<Animator> _animator;
  RoutineHandle _attackRoutine;
  bool _isRunningAttackMotion = false;
  /// Frames to wait before each swing.
  int _delayFrame = 0;
  int _delayFrameCurrent = 0;
  float _criticalRate = 0;
};

}  // namespace vesk
