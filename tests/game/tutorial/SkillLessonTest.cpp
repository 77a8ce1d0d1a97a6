#include <gtest/gtest.h>

#include "engine/render/Canvas.h"
#include "engine/scene/Node.h"
#include "framework/Architecture/MasterData.h"
#include "game/Scripts/MasterDatas/Skills/SkillListInfo.h"
#include "game/Scripts/Models/Collection/ModelOwnedSkills.h"
#include "game/Scripts/Progression/SkillTutorial.h"
#include "game/Scripts/Progression/Skills/SkillGachaManager.h"
#include "game/Scripts/Views/Skills/OwnedSkillListManager.h"
#include "game/Tutorial/TutorialActionTap.h"
#include "game/Tutorial/TutorialFunctions.h"
#include "game/Tutorial/TutorialManager.h"
#include "tests/game/progression/ProgressionTest.h"
#include "tools/playtest/PlayPath.h"

namespace vesk {
namespace {

// The skill lesson of the game's own content, from the Card screen to a skill in its slot.
class SkillLessonTest : public ProgressionTest {
 protected:
  /// At the third story, with the potions of a first draw and no skill, with the lessons on; the lesson is at its
  /// draw.
  void Begin() {
    Launch();
    GameConstant::Get().EnableTutorialSpeech = true;
    TutorialManager::Instance()->Init();
    Stage().Timeline = 2;
    Wallet().SetCount(CurrencyKindDouble::Potion, GameConstant::Get().NeedPotionToBuySkill + 1);
    // Something that the draws had queued already, which the lesson's skill goes before.
    Queue() = {Skill(3)};
    ASSERT_TRUE(TryStartSkillTutorial());
    for (const char* control : {"tab-card", "subtab-skills"}) {
      you.Until(std::string(control) + "/tutorial-finger", 3);
      you.Tap(control);
    }
    you.Until("skill-draw-1/tutorial-finger", 3);
  }

  static std::vector<Ref<SkillInfo>>& Queue() { return GetData<SkillListInfo>().NextSkillQueue; }
  static Ref<SkillInfo> Skill(int id) {
    for (const Ref<SkillInfo>& skill : GetData<SkillListInfo>().SkillInfos) {
      if (skill->ID == id) return skill;
    }
    return nullptr;
  }
  /// Asked of the node whatever lies over it, as the profile does once it opens.
  static bool IsLifted(std::string_view path) {
    const std::vector<Node*> nodes = ActiveNodesAt(path);
    const Canvas* canvas = nodes.empty() ? nullptr : nodes.front()->Find<Canvas>();
    return canvas && canvas->OverrideSorting();
  }
};

TEST_F(SkillLessonTest, TheFirstDrawGivesTheSkillThatTheBattleTeachesAndItsTileIsLiftedForTheEquip) {
  Begin();
  you.Tap("skill-draw-1");
  EXPECT_TRUE(GetModel<ModelOwnedSkills>().Data.Owneds.Contains(0));
  EXPECT_EQ(Queue().size(), 1u);
  EXPECT_TRUE(GameConstant::HasFirstSkillTutorial());

  you.Until("GACHA_RESULT_SKILL/close/tutorial-finger", 5);
  you.Tap("GACHA_RESULT_SKILL/close");
  you.Until("skill-0/tutorial-finger", 3);
  EXPECT_TRUE(IsLifted("skill-collection/skill-0"));
  you.Tap("skill-0");
  you.Until("SKILL_PROFILE/equip/tutorial-finger", 3);
  EXPECT_FALSE(IsLifted("skill-collection/skill-0")) << "the tile gives its canvas back";
  you.Tap("SKILL_PROFILE/equip");
  EXPECT_FALSE(TutorialManager::IsRunning());
  EXPECT_EQ(GetModel<ModelOwnedSkills>().Data.Equipped, std::vector<int>{0});
}

TEST_F(SkillLessonTest, TheTileLiftedIsTheNewestSkillsAndNoneWhileNoSkillIsOwned) {
  Launch();
  Stage().Timeline = 2;
  Open("tab-card");
  you.Tap("subtab-skills");
  Node& screen = *session.Look().Find("skills-page");
  auto& step = screen.Add<TutorialActionTap>();
  auto& pick = screen.Add<TutorialFunctionSelectFirstSkill>();
  pick.TutorialAction = &step;
  pick.skillListManager = &session.Look().Find("skill-collection")->Get<OwnedSkillListManager>();
  pick.Ready();
  EXPECT_TRUE(step.LiftedTargets().empty());

  Queue() = {Skill(4), Skill(2)};
  SkillGachaManager::DrawSkill();
  SkillGachaManager::DrawSkill();
  pick.Ready();
  EXPECT_EQ(step.LiftedTargets(), std::vector<Ref<Node>>{Ref<Node>(ActiveNodesAt("skill-2").at(0))});
}

}  // namespace
}  // namespace vesk
