/// A dungeon's boss, and the attacks that it takes turns with.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Template.h"

namespace vesk {

class Soldier;

struct AttackData {
  void Describe(Fields& f);
  AttackData Clone() const { return *this; }

  double _damage = 10;
  float _attackRange = 1;
  float _motionTime = 0.5F;
  float _maxCoolTime = 1;
};

/// The numbers alone. A battle works on a copy, which it scales to the level.
struct BossData {
  int ID = 0;
  double HP = 0;
  float MoveSpeed = 0;
  std::vector<AttackData> _attackDatas = std::vector<AttackData>(2);
};

class BossInfo : public Asset, public BossData {
 public:
  void Describe(Fields& f) override;
  void Check(ContentCheck& check) override;

  /// A text key.
  std::string Name() const { return "dungeon_boss_name_" + std::to_string(ID); }

  vesk::Template<Soldier> Template;
};

}  // namespace vesk
