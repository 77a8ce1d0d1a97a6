/// A boss's attack, which goes round a pattern: 0 strikes the target, and 1 hits the area. The range at which it
/// focuses is its template's.
#pragma once

#include <string>
#include <vector>

#include "game/Scripts/Battle/Attacks/Attack.h"
#include "game/Scripts/MasterDatas/Dungeons/BossInfo.h"

namespace vesk {

class AttackMulti : public Attack {
 public:
  void Describe(Fields& f) override;

  void SetUP(std::vector<vesk::AttackData> attackDatas);

  /// These take the number of a swing, from 0.
  int GetPattern(int index) const;
  const vesk::AttackData& AttackData(int index) const;
  void TakeDamage(int index, double damage);

  void Explode(const vesk::AttackData& data);

 private:
  Routine AttackMotion(Ref<HasHP> target, float speedRate) override;

  std::vector<int> _pattern{0, 0, 1};
  /// These three go by the pattern's value.
  std::vector<SoundName> _seKeys{{}, {}};
  std::vector<std::string> _animationKeys{"Attack", "Attack2"};
  std::vector<vesk::AttackData> _attackDatas{{}, {}};
  /// Swings done.
  int _index = 0;
};

}  // namespace vesk
