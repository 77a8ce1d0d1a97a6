/*
 * Names the fields of the heroes and of their list, checks that hero ids are unique, and finds a
 * hero by id.
 */
#include "game/Scripts/MasterDatas/Heroes/HeroListInfo.h"

#include <algorithm>
#include <iterator>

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
  // An entry that names no hero has been reported where it was read.
  std::vector<Ref<HeroInfo>> known;
  std::ranges::copy_if(Items, std::back_inserter(known), [](const Ref<HeroInfo>& hero) { return bool(hero); });
  // Works on the filtered copy because the lambda dereferences each entry, which an empty
  // reference would not survive.
  RequireUniqueIds(check, *this, known, [](const auto& hero) { return hero->ID(); });
}

const HeroInfo* HeroListInfo::GetItem(int id) const {
  // The lambda takes a `HeroInfo`, not a `Ref`, so it never handles an empty entry itself.
  return FirstWhere(Items, [id](const HeroInfo& hero) { return hero.ID() == id; });
}

}  // namespace vesk
