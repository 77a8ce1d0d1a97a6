/// The skills that the player has drawn, and those taken into battle.
#pragma once

#include <vector>

#include "framework/Architecture/Models/SaveModel.h"
#include "game/Scripts/Models/Collection/CopyLevel.h"

namespace vesk {

struct OwnedSkillData : CopyLevel<OwnedSkillData> {
  explicit OwnedSkillData(int id = 0) : ID(id) {}
  void Describe(Fields& f);

  /// 1, 1, 2, 2, 3 and so on.
  int NeedCountForLvUp() const { return (Lv + 2) / 2; }

  int ID;
};

/// Skills that the table lacks stay, and are not shown. A level or a count of copies that no draw could give counts as
/// damage.
struct OwnedSkillListData {
  /// The first slot, and one more at each of two stories.
  static constexpr int kMostSlots = 3;

  void Describe(Fields& f);

  /// The caller checks that the skill is owned and a slot is free.
  void Equip(int id);
  void Unequip(int id) { std::erase(Equipped, id); }

  OrderedMap<int, OwnedSkillData> Owneds;
  std::vector<int> Equipped;

 private:
  bool HasOnlyOwnedSkillsEquipped() const;
};

class ModelOwnedSkills : public SaveModel<OwnedSkillListData> {
 public:
  ModelOwnedSkills() : SaveModel("OwnedSkills") {}
};

}  // namespace vesk
