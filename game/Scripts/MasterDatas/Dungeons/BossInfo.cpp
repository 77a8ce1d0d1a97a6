/*
 * Names the table fields of a boss and its attacks, and has `Check` require a text for the key
 * that `Name` builds from the ID, such as "dungeon_boss_name_3" for ID 3.
 */
#include "game/Scripts/MasterDatas/Dungeons/BossInfo.h"

#include "game/Scripts/MasterDatas/TableChecks.h"

namespace vesk {

void AttackData::Describe(Fields& f) {
  f("damage", _damage);
  f("attackRange", _attackRange);
  f("motionTime", _motionTime);
  f("maxCoolTime", _maxCoolTime);
}

void BossInfo::Describe(Fields& f) {
  f.Required("ID", ID);
  f("HP", HP);
  f("MoveSpeed", MoveSpeed);
  f("Template", Template);
  f.Required("attackDatas", _attackDatas);
  f.Check(HP > 0 && !_attackDatas.empty(), "a boss needs hit points and an attack");
}

void BossInfo::Check(ContentCheck& check) { RequireText(check, *this, Name()); }

}  // namespace vesk
