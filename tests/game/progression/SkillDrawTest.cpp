/*
 * Checks the skill draw and what hangs on it: the pool, the price, the reveal, the list with its
 * slots and profile, and the tip that leads there. The owned-skill data is the state they share:
 * cases write it with Own and MaxAllBut, a draw changes it, and the screens show it. Draws go by
 * chance, so cases that need a known result put the other skills at their last level, which takes
 * them out of the pool. Most screen cases plant their skills before OpenSkills, because the list
 * is built the first time it shows.
 */
#include <gmock/gmock.h>

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "framework/Architecture/MasterData.h"
#include "game/Scripts/MasterDatas/Skills/SkillListInfo.h"
#include "game/Scripts/Models/Collection/ModelOwnedSkills.h"
#include "game/Scripts/Models/Progress/ModelLevelOfStage.h"
#include "game/Scripts/PopUps/Battle/PopUpTips.h"
#include "game/Scripts/PopUps/Skills/PopUpSkillGachaResult.h"
#include "game/Scripts/PopUps/Skills/PopUpSkillProfile.h"
#include "game/Scripts/Progression/Skills/SkillGachaManager.h"
#include "game/Scripts/Views/Skills/OwnedSkillListManager.h"
#include "tests/game/progression/ProgressionTest.h"

namespace vesk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// No skill can have this id, since ids start at 0.
constexpr int kNone = -1;
// Counts from 0, so this is story 3.
constexpr int kSkillTabStory = 2;

class SkillDrawTest : public ProgressionTest {
 protected:
  static OwnedSkillListData& Owned() { return GetModel<ModelOwnedSkills>().Data; }
  static SkillListInfo& Table() { return GetData<SkillListInfo>(); }
  static double Potions() { return Wallet().GetCount(CurrencyKindDouble::Potion); }
  static void SetPotions(double potions) { Wallet().SetCount(CurrencyKindDouble::Potion, potions); }

  // Creates the record or writes over the one that is there, and leaves the equipped set alone.
  // Levels count from 0, one less than a tile shows, and progress is the number of copies held
  // toward the next level.
  static void Own(int id, int level = 0, int progress = 0) {
    OwnedSkillData& skill = Owned().Owneds[id];
    skill.ID = id;
    skill.Lv = level;
    skill.Progress = progress;
  }
  /// Every skill but `except` at its last level.
  static void MaxAllBut(std::vector<int> except) {
    for (const Ref<SkillInfo>& skill : Table().SkillInfos) {
      if (std::ranges::count(except, skill->ID) == 0) Own(skill->ID, SkillInfo::MaxLevel);
    }
  }
  // A real draw that changes the owned skills, made at the manager and so past the button and its
  // price. An empty result becomes kNone.
  static int IdOfDraw() {
    const auto drawn = SkillGachaManager::DrawSkill();
    return drawn ? drawn->ID : kNone;
  }

  /// The skill tab at the given classic story, from 0; the list is built the first time it shows.
  void OpenSkills(int timeline = kSkillTabStory) {
    GetModel<ModelLevelOfStage>().Data.Timeline = timeline;
    Open("tab-card");
    you.Tap("subtab-skills");
    session.Wait(0.3);
  }
  // Needs the skill tab on screen, so OpenSkills comes first.
  OwnedSkillListManager& List() { return session.Look().Find("skill-collection")->Get<OwnedSkillListManager>(); }
  std::vector<int> ListedIds() {
    std::vector<int> ids;
    for (const SkillData& skill : List().Records()) ids.push_back(skill.ID);
    return ids;
  }
  std::string TextOf(std::string_view path) { return session.Look().Find(path)->Get<Label>().Text(); }
  PopUpSkillProfile& Profile() { return *PopUpManager::Instance()->Get<PopUpSkillProfile>(PopUpKey::SKILL_PROFILE); }
};

TEST_F(SkillDrawTest, CopiesThatWouldBuyTheLastLevelKeepASkillOutOfTheDraw) {
  Launch();
  const struct {
    int level, progress;
    int expected;
  } cases[] = {{2, 2, 0}, {18, 9, 0}, {18, 10, kNone}, {SkillInfo::MaxLevel, 0, kNone}};
  for (const auto& [level, progress, expected] : cases) {
    Owned().Owneds.clear();
    MaxAllBut({0});
    Own(0, level, progress);
    EXPECT_EQ(IdOfDraw(), expected) << level << " " << progress;
  }
  // Two copies at level 2 buy level 3.
  Own(0, 2, 2);
  // Looks ahead to the level that the held copies would buy, without spending them.
  EXPECT_EQ(Owned().Owneds.At(0).GetUpAfterLv(), 3);
}

TEST_F(SkillDrawTest, AFirstCopyUnlocksAtNoProgressAndALaterOneCountsTowardTheNextLevel) {
  Launch();
  // Skill 3 has no record and is alone in the pool, so both draws fall on it.
  MaxAllBut({3});
  const auto first = SkillGachaManager::DrawSkill();
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->IsNew);
  EXPECT_EQ(Owned().Owneds.At(3).Lv, 0);
  EXPECT_EQ(Owned().Owneds.At(3).Progress, 0);
  const auto copy = SkillGachaManager::DrawSkill();
  EXPECT_FALSE(copy->IsNew);
  // The first copy only unlocked the skill. The second is 1 of the 1 needed for the next level.
  EXPECT_EQ(copy->Progress, 1);
  EXPECT_EQ(copy->MaxProgress, 1);
}

TEST_F(SkillDrawTest, TheQueueIsDrawnInOrderBeforeChanceEvenForSkillsAtTheirLastLevel) {
  Launch();
  // With the pool empty, whatever is drawn here must come from the queue.
  MaxAllBut({});
  Table().NextSkillQueue = {Table().SkillInfos[5], Table().SkillInfos[1]};
  EXPECT_EQ(IdOfDraw(), 5);
  EXPECT_EQ(IdOfDraw(), 1);
  // The queue is used up and chance finds nothing, so there is no third result.
  EXPECT_EQ(IdOfDraw(), kNone);
  EXPECT_THAT(Table().NextSkillQueue, IsEmpty());
}

TEST_F(SkillDrawTest, ADrawWithNothingLeftDoesNothingAndTheTenDrawPaysInFullForWhatIsLeft) {
  Launch();
  const GameConstant& tuning = GameConstant::Get();
  MaxAllBut({});
  SetPotions(1000);
  OpenSkills();
  // With potions to spare and nothing left to draw, a press takes no potions, opens no result and
  // shows no notice.
  for (const char* button : {"skill-draw-1", "skill-draw-10"}) {
    you.Tap(button);
    session.Wait(0.2);
    EXPECT_EQ(Potions(), 1000) << button;
    EXPECT_FALSE(Shows("GACHA_RESULT_SKILL")) << button;
    EXPECT_FALSE(Shows("lock-notice")) << button;
  }

  // Three skills that each need one more copy leave the pool after it.
  for (const int id : {0, 4, 7}) Own(id, SkillInfo::MaxLevel - 1, 9);
  you.Tap("skill-draw-10");
  // The full price of ten is paid though three draws are made.
  EXPECT_EQ(Potions(), 1000 - tuning.NeedPotionToBuySkill10);
  // Going from 9 to 10 copies shuts a skill out of the pool, so none of the three can be drawn
  // twice.
  for (const int id : {0, 4, 7}) EXPECT_EQ(Owned().Owneds.At(id).Progress, 10) << id;
  you.Until("GACHA_RESULT_SKILL/close", 5);
  // Tiles count from 1: three results fill drawn-1 to drawn-3.
  EXPECT_FALSE(Shows("GACHA_RESULT_SKILL/drawn-4"));

  // Short of the price the buttons cannot be pressed at all.
  you.Tap("GACHA_RESULT_SKILL/close");
  // One potion below the price of ten still pays for a single draw, so the two buttons part here.
  SetPotions(tuning.NeedPotionToBuySkill10 - 1);
  EXPECT_TRUE(you.IsReady("skill-draw-1"));
  EXPECT_FALSE(you.IsReady("skill-draw-10"));
  EXPECT_EQ(TextOf("draw/potions/amount"), std::to_string(tuning.NeedPotionToBuySkill10 - 1));
}

TEST_F(SkillDrawTest, OnlyTheFirstSingleDrawIsAnnouncedAndSoIsTheCloseOfItsResult) {
  Launch();
  Listen("DrawFirstSkillGacha");
  Listen("EndFirstSkillGacha");
  const GameConstant& tuning = GameConstant::Get();
  // Exactly one draw of ten and two single draws, so the 0 at the end shows that each was charged
  // once.
  SetPotions(tuning.NeedPotionToBuySkill10 + 2 * tuning.NeedPotionToBuySkill);
  OpenSkills();
  const auto drawAndClose = [this](const char* button) {
    you.Tap(button);
    you.Until("GACHA_RESULT_SKILL/close");
    you.Tap("GACHA_RESULT_SKILL/close");
  };
  drawAndClose("skill-draw-10");
  EXPECT_EQ(heard["DrawFirstSkillGacha"], 0);

  // The draw of ten left skills behind. Emptying them gives the player no skills again, and the
  // next single draw counts as the first.
  Owned().Owneds.clear();
  you.Tap("skill-draw-1");
  // The draw is announced at the press, its end not until the result is closed.
  EXPECT_EQ(heard["DrawFirstSkillGacha"], 1);
  EXPECT_FALSE(Shows("GACHA_RESULT_SKILL/close")) << "the close waits for the reveal";
  you.Until("GACHA_RESULT_SKILL/close", 3);
  EXPECT_EQ(heard["EndFirstSkillGacha"], 0);
  you.Tap("GACHA_RESULT_SKILL/close");
  EXPECT_EQ(heard["EndFirstSkillGacha"], 1);

  drawAndClose("skill-draw-1");
  EXPECT_EQ(heard["DrawFirstSkillGacha"], 1);
  EXPECT_EQ(heard["EndFirstSkillGacha"], 1);
  EXPECT_EQ(Potions(), 0);
}

TEST_F(SkillDrawTest, AValueIsWrittenAsItsSkillShowsIt) {
  Launch();
  SkillData skill;
  const struct {
    int viewKind;
    double value;
    // Halves go to the even neighbour: 12.5 becomes 12 and 37.5 becomes 38. Both values are exact
    // in binary, so these are true halves. Kind 1 is written in seconds and kind 2 as a bare
    // number.
    const char* text;
  } cases[] = {{0, 0.25, "25%"}, {0, 0.125, "12%"}, {0, 0.375, "38%"},
               {1, 3, "3.0s"},   {1, 2.5, "2.5s"},  {2, 1.5, "1.5"}};
  for (const auto& [viewKind, value, text] : cases) {
    skill.viewKind = viewKind;
    EXPECT_EQ(skill.GetValueStr(value), text) << viewKind << " " << value;
  }
}

TEST_F(SkillDrawTest, TheSlotsOpenWithTheStoryAndAFullSetGivesUpItsLastSkill) {
  Launch();
  for (const int id : {0, 1, 2, 3}) Own(id);
  // Timeline 4 is story 5, one story before the second slot opens.
  OpenSkills(4);
  you.Expect("slot-1/locked/story", "Story 6");
  you.Expect("slot-2/locked/story", "Story 10");
  EXPECT_FALSE(Shows("slot-0/locked"));

  // One open slot: the new skill takes it.
  you.Tap("skill-0");
  you.Tap("SKILL_PROFILE/equip");
  you.Tap("SKILL_PROFILE/close");
  you.Tap("skill-1");
  you.Tap("SKILL_PROFILE/equip");
  // Skill 0 held the single open slot and gave it up to skill 1.
  EXPECT_THAT(Owned().Equipped, ElementsAre(1));
  you.Tap("SKILL_PROFILE/close");
  EXPECT_FALSE(Shows("skill-0/equipped"));
  you.Expect("skill-1/equipped");

  // At story 10 all three are open: P, Q, R and then S leave P, Q, S.
  OpenSkills(9);
  EXPECT_FALSE(Shows("slot-2/locked"));
  // Skill 1 is still equipped. Skills 0 and 2 fill the free slots to give 1, 0, 2, and then 3
  // takes the place of the last one, 2.
  for (const int id : {0, 2, 3}) {
    you.Tap("skill-" + std::to_string(id));
    you.Tap("SKILL_PROFILE/equip");
    you.Tap("SKILL_PROFILE/close");
  }
  EXPECT_THAT(Owned().Equipped, ElementsAre(1, 0, 3));

  // Unequipping the first moves the others forward, slot by slot.
  you.Tap("slot-0");
  EXPECT_EQ(Profile().Shown().ID, 1);
  you.Tap("SKILL_PROFILE/unequip");
  EXPECT_THAT(Owned().Equipped, ElementsAre(0, 3));
  // The profile stays open after the change and now offers to equip the same skill again.
  EXPECT_TRUE(Shows("SKILL_PROFILE/equip"));
  you.Tap("SKILL_PROFILE/close");
  you.Tap("slot-1");
  EXPECT_EQ(Profile().Shown().ID, 3);
  you.Tap("SKILL_PROFILE/close");
  // An empty slot opens nothing.
  you.Tap("slot-2");
  EXPECT_FALSE(Shows("SKILL_PROFILE/close"));
}

TEST_F(SkillDrawTest, TheListPutsANewSkillFirstAndACopyKeepsItsPlaceAndItsSlot) {
  Launch();
  Own(2);
  Own(5);
  // The table has no skill 99, so the list leaves it out although a record exists.
  Own(99, 3);
  Owned().Equip(5);
  OpenSkills();
  EXPECT_THAT(ListedIds(), ElementsAre(2, 5));

  // The list is already built, and records written straight into the data add no tiles to it:
  // further down it still holds 2 and 5 beside the drawn 6.
  MaxAllBut({5});
  EXPECT_EQ(IdOfDraw(), 5);
  you.Expect("skill-5/equipped");
  // The first copy came from Own at level 0, so the drawn one is 1 of 1 and makes the skill
  // upgradable.
  you.Expect("skill-5", "1/1");
  you.Expect("skill-5/upgradable");

  MaxAllBut({6});
  // The call for skill 5 had put 6 at its last level. Without its record the next draw is a first
  // copy, which is what earns the mark and the first place.
  Owned().Owneds.Remove(6);
  EXPECT_EQ(IdOfDraw(), 6);
  EXPECT_THAT(ListedIds(), ElementsAre(6, 2, 5));
  you.Expect("skill-6/new");
  Listen("SkillTileView_OnClick");
  you.Tap("skill-6");
  EXPECT_EQ(heard["SkillTileView_OnClick"], 1);
  EXPECT_TRUE(Shows("SKILL_PROFILE/skill/new")) << "the profile opens on the skill as it was drawn";
  EXPECT_FALSE(Shows("skill-6/new"));
  Listen("SkillEquip");
  you.Tap("SKILL_PROFILE/equip");
  EXPECT_EQ(heard["SkillEquip"], 1);
  EXPECT_FALSE(Shows("skill-6/new")) << "the profile's record brings no mark back";
}

TEST_F(SkillDrawTest, ALevelUpFromASlotSpendsTheCopiesAndRefreshesTheListedSkill) {
  Launch();
  // Level 3 costs two copies, so one of the three is left after the upgrade.
  Own(4, 2, 3);
  Owned().Equip(4);
  OpenSkills();
  you.Tap("slot-0");
  EXPECT_TRUE(Profile().Shown().IsUpgradable());
  // An upgradable skill also shows what the next level would add.
  you.Expect("SKILL_PROFILE/description", "(+");
  you.Tap("SKILL_PROFILE/upgrade");
  EXPECT_EQ(Owned().Owneds.At(4).Lv, 3);
  EXPECT_EQ(Owned().Owneds.At(4).Progress, 1);
  EXPECT_EQ(Profile().Shown().Level, 3);
  EXPECT_TRUE(Profile().Shown().IsEquipped);
  EXPECT_FALSE(you.IsReady("SKILL_PROFILE/upgrade"));
  you.Tap("SKILL_PROFILE/close");
  // Stored level 3 is shown as Lv.4, and the copy left over is the first of the two that the next
  // level needs.
  you.Expect("skill-4", "Lv.4");
  you.Expect("skill-4", "1/2");

  // At the last level the tile is full.
  Own(4, SkillInfo::MaxLevel, 5);
  you.Tap("slot-0");
  you.Expect("SKILL_PROFILE/skill", "MAX");
  you.Expect("SKILL_PROFILE/skill", "Lv.20");
  EXPECT_FALSE(you.IsReady("SKILL_PROFILE/upgrade"));
}

TEST_F(SkillDrawTest, AResultWithMoreSkillsThanTilesRevealsOnlyAsManyAsItHas) {
  Launch();
  std::vector<SkillData> drawn;
  // Two more results than the ten tiles can take.
  for (int i = 0; i < 12; ++i) drawn.push_back(*SkillGachaManager::DrawSkill());
  auto& result = *PopUpManager::Instance()->Get<PopUpSkillGachaResult>(PopUpKey::GACHA_RESULT_SKILL);
  PopUpManager::Instance()->Open(PopUpKey::GACHA_RESULT_SKILL);
  // ShowResult follows Open in both rounds, and the reveal runs in the opened pop-up.
  result.ShowResult(drawn);
  you.Until("GACHA_RESULT_SKILL/close", 15);
  EXPECT_TRUE(Shows("drawn-10"));
  EXPECT_FALSE(result.IsRevealing());

  // The second round reuses the same pop-up, so tiles and rows filled by the first have to be put
  // away.
  PopUpManager::Instance()->Open(PopUpKey::GACHA_RESULT_SKILL);
  result.ShowResult({drawn.front()});
  EXPECT_FALSE(Shows("drawn-2"));
  EXPECT_FALSE(Shows("GACHA_RESULT_SKILL/row-2")) << "an unused row takes no room";
}

TEST_F(SkillDrawTest, ASkillRevealOffersItsCloseOnlyAfterItsLastWait) {
  Launch();
  // Leaves skill 2 alone in the pool, so the pair is a new skill and then its copy. The two take
  // different times to reveal, and the sum at the end counts on that order.
  MaxAllBut({2});
  std::vector<SkillData> drawn;
  for (int i = 0; i < 2; ++i) drawn.push_back(*SkillGachaManager::DrawSkill());
  ASSERT_TRUE(drawn[0].IsNew);
  ASSERT_FALSE(drawn[1].IsNew);
  auto& result = *PopUpManager::Instance()->Get<PopUpSkillGachaResult>(PopUpKey::GACHA_RESULT_SKILL);
  PopUpManager::Instance()->Open(PopUpKey::GACHA_RESULT_SKILL);
  result.ShowResult(drawn);
  int frame = 0;
  // Goes one frame at a time, so that `frame` measures the wait until the close shows. The limit
  // of 600 ends the loop if it does not come.
  for (; !Shows("GACHA_RESULT_SKILL/close"); ++frame, session.Frames(1)) {
    ASSERT_LT(frame, 600) << "the reveal never ends";
    ASSERT_EQ(session.Look().TappableNodes().size(), 0) << "nothing cuts the reveal short";
  }
  // The first delay, a new skill's bow and a copy's.
  EXPECT_NEAR(frame, (0.6 + 0.8 + 0.2) * 60, 2);
}

TEST_F(SkillDrawTest, TheTipsAfterADungeonLossLeadToTheSkillsOnceTheirSubTabIsOpen) {
  Launch();
  PopUpManager& popUps = *PopUpManager::Instance();
  // Story 1 has no skill tab and so no tip; story 3 has both.
  for (const int timeline : {0, kSkillTabStory}) {
    GetModel<ModelLevelOfStage>().Data.Timeline = timeline;
    popUps.Get<PopUpTips>(PopUpKey::Tips)->SetIsDungeon(true);
    popUps.Open(PopUpKey::Tips);
    session.Wait(0.5);
    EXPECT_EQ(Shows("tip-skill"), timeline == kSkillTabStory) << timeline;
    // In the last round the tips stay open, because their button is pressed next.
    if (timeline != kSkillTabStory) you.Tap("Tips/close");
  }
  you.Tap("tip-skill/go");
  session.Wait(0.5);
  EXPECT_TRUE(Shows("skill-draw-1"));
  // Following the tip also closes the pop-up.
  EXPECT_FALSE(Shows("Tips/close"));
}

}  // namespace
}  // namespace vesk
