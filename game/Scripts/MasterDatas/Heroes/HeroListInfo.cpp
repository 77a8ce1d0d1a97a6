#include "game/Scripts/MasterDatas/Heroes/HeroListInfo.h"

#include "game/Scripts/MasterDatas/Lookup.h"
#include "game/Scripts/MasterDatas/TableChecks.h"

namespace vesk {

void HeroInfo::Describe(Fields& f) {
  f.Required("id", _id);
  f("name", _name);
  f("baseSoldierInfo", _baseSoldierInfo);
  f("hpRate", _hpRate);
  f("damageRate", _damageRate);
  f.Required("icon", _icon);
  f.Check(_hpRate > 0, "a hero needs hit points");
}

void HeroListInfo::Describe(Fields& f) {
  f("Items", Items);
  f("equipmentPassiveEffectTypeInfoList", equipmentPassiveEffectTypeInfoList);
}

void HeroListInfo::Check(ContentCheck& check) {
  RequireUniqueIds(check, *this, Items, [](const auto& hero) { return hero->ID(); });
}

const HeroInfo* HeroListInfo::GetItem(int id) const {
  return FirstWhere(Items, [id](const HeroInfo& hero) { return hero.ID() == id; });
}

}  // namespace vesk
