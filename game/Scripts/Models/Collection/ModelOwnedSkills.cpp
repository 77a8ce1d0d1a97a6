#include "game/Scripts/Models/Collection/ModelOwnedSkills.h"

#include <algorithm>

namespace vesk {

void OwnedSkillData::Describe(Fields& f) {
  f("ID", ID);
  CopyLevel::Describe(f);
}

void OwnedSkillListData::Describe(Fields& f) {
  f("Owneds", Owneds);
  f("Equipped", Equipped);
}

void OwnedSkillListData::Equip(int id) {
  if (std::ranges::count(Equipped, id) == 0) Equipped.push_back(id);
}

}  // namespace vesk
