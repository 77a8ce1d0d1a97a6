/*
 * Replaces the single strike of Attack with a cycle of swings, while the base still decides when
 * one starts. The swing number picks a pattern value, and that value picks the numbers, sound and
 * animation.
 */
#include "game/Scripts/Battle/Attacks/AttackMulti.h"

#include "game/Scripts/Battle/Attacks/Hits.h"
#include "game/Scripts/Battle/Units/HasHP.h"
#include "game/Scripts/MasterDatas/Lookup.h"

namespace vesk {
namespace {

constexpr int kStrike = 0;
constexpr int kAreaHit = 1;

}  // namespace

void AttackMulti::Describe(Fields& f) {
  Attack::Describe(f);
  f("pattern", _pattern);
  f("seKeys", _seKeys);
  f("animationKeys", _animationKeys);
  f.Check(!_pattern.empty() && !_seKeys.empty() && !_animationKeys.empty(), "a boss's lists must not be empty");
}

void AttackMulti::SetUP(std::vector<vesk::AttackData> attackDatas) {
  _attackDatas = std::move(attackDatas);
  _coolTime = 0;
}

int AttackMulti::GetPattern(int index) const { return Wrapped(_pattern, index); }

// With the pattern {0, 0, 1}, swing 2 has the value 1 and uses the second entry.
const AttackData& AttackMulti::AttackData(int index) const { return Wrapped(_attackDatas, GetPattern(index)); }

void AttackMulti::TakeDamage(int index, double damage) {
  const int pattern = GetPattern(index);
  if (pattern == kAreaHit) Explode(AttackData(index));
  if (pattern == kStrike && _target) _target->TakeDamage(damage);
}

void AttackMulti::Explode(const vesk::AttackData& data) { SplashDamage(GetNode(), data._attackRange, data._damage); }

Routine AttackMulti::AttackMotion(Ref<HasHP>, float speedRate) {
  // A copy, so a SetUP during the wait cannot change this swing.
  const vesk::AttackData data = AttackData(_index);
  BeginSwing(Wrapped(_animationKeys, GetPattern(_index)), speedRate);
  co_await Seconds{data._motionTime / speedRate};
  EndSwing();
  PlayHitSound(Wrapped(_seKeys, GetPattern(_index)));
  TakeDamage(_index, data._damage);
  _motionTime = data._motionTime;
  _coolTime = data._maxCoolTime;
  // Counted only after the hit, so a stopped swing is repeated with the same pattern.
  ++_index;
}

}  // namespace vesk
