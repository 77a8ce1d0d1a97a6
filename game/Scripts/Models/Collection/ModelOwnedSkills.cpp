/*
 * Checks the saved skills and fills the equipped list, which holds ids that must also be keys of
 * Owneds.
 */
#include "game/Scripts/Models/Collection/ModelOwnedSkills.h"

#include <algorithm>

#include "game/Scripts/MasterDatas/Skills/SkillListInfo.h"

namespace vesk {

void OwnedSkillData::Describe(Fields& f) {
  f("ID", ID);
  CopyLevel::Describe(f);
  CheckLevel(f, SkillInfo::MaxLevel);
}

void OwnedSkillListData::Describe(Fields& f) {
  f("Owneds", Owneds);
  f("Equipped", Equipped);
  f.Check(std::ranges::all_of(Owneds, [](const auto& entry) { return entry.first == entry.second.ID; }),
          "a skill is kept under its own id");
  f.Check(HasOnlyOwnedSkillsEquipped(), "only owned skills are equipped, each once, in three slots at most");
}

bool OwnedSkillListData::HasOnlyOwnedSkillsEquipped() const {
  for (auto id = Equipped.begin(); id != Equipped.end(); ++id) {
    // The search covers only the ids before this one, so finding an equal one there means a
    // duplicate. In 4, 7, 4 the last 4 is found at the front, and the list is refused.
    if (!Owneds.Contains(*id) || std::find(Equipped.begin(), id, *id) != id) return false;
  }
  return std::ssize(Equipped) <= kMostSlots;
}

void OwnedSkillListData::Equip(int id) {
  if (std::ranges::count(Equipped, id) == 0) Equipped.push_back(id);
}

}  // namespace vesk
