/*
 * Checks how a skill's value and description are put into text and which skills the player takes
 * into battle. The tests build SkillData by hand, or from a SkillInfo and an OwnedSkillData, or
 * fill the owned-skills model and let EquippedSkills() turn it into a list in equipped order.
 */
#include "game/Scripts/Battle/Skills/SkillData.h"

#include "framework/Architecture/MasterData.h"
#include "game/Scripts/MasterDatas/Skills/SkillListInfo.h"
#include "game/Scripts/Models/Collection/ModelOwnedSkills.h"
#include "tests/support/ModelsTest.h"

namespace vesk {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::Not;

class SkillRecords : public ModelsTest {
 protected:
  SkillRecords() { LoadScene(R"(<node name="scene-services" template="managers/scene-services"/>)"); }
};

TEST_F(SkillRecords, ValuesAreWrittenByTheirKind) {
  // Exact halves go to the even digit: 12.5 becomes 12, while 37.5 becomes 38.
  const std::tuple<int, double, std::string> cases[] = {
      {0, 0.25, "25%"}, {0, 0.125, "12%"}, {0, 0.375, "38%"}, {1, 3, "3.0s"}, {2, 2.5, "2.5"}};
  for (const auto& [viewKind, value, text] : cases) {
    SkillData skill;
    skill.viewKind = viewKind;
    EXPECT_EQ(skill.GetValueStr(value), text);
  }
}

TEST_F(SkillRecords, TheDescriptionShowsTheGainOnlyWhereALevelCanBeBought) {
  SkillInfo info;
  info.ValueBase = 1;
  info.ValueAdd = 0.25F;
  const auto describe = [&info](int level, int copies) {
    OwnedSkillData owned;
    owned.Lv = level;
    owned.Progress = copies;
    return SkillData(info, owned, false, false).Description();
  };

  // Level 2 gives 1 + 2 × 0.25 = 150%. Two copies pay for the next level, one does not.
  EXPECT_THAT(describe(2, 2), HasSubstr("150%<color=#0F0>(+25%)</color>"));
  EXPECT_THAT(describe(2, 1), AllOf(HasSubstr("150%"), Not(HasSubstr("+"))));
  EXPECT_THAT(describe(SkillInfo::MaxLevel, 99), Not(HasSubstr("+")));
}

TEST_F(SkillRecords, EquippedSkillsKeepTheirOrderAndSkipWhatIsUnknownOrNotOwned) {
  OwnedSkillListData& skills = GetModel<ModelOwnedSkills>().Data;
  for (const int id : {1, 4, 500}) skills.Owneds[id] = OwnedSkillData(id);
  // Skill 500 is owned but has no table entry, and 2 is not owned.
  skills.Equipped = {4, 500, 2, 1};

  EXPECT_THAT(EquippedSkills(), ElementsAre(Field(&SkillData::ID, 4), Field(&SkillData::ID, 1)));
}

}  // namespace
}  // namespace vesk
