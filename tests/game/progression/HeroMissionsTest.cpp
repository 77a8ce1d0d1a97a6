/*
 * Checks the missions that heroes are sent on, from the odds of success to the reward and the
 * daily return of the list. The first test works on the difficulty terms alone; the others play
 * through the pop-ups and then read the mission records, the wallet and the inventory. Outcomes
 * are rolled, so a test that needs a certain one either sends enough heroes or writes IsSuccess
 * into the record after sending. Time passes by moving the session's clock, after which the list
 * is closed and opened again to show the new state.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/Architecture/MasterData.h"
#include "framework/Architecture/Models/Wallet/ModelInventory.h"
#include "framework/Util/DTTM.h"
#include "game/Scripts/MasterDatas/Missions/HeroMissionDataList.h"
#include "game/Scripts/Models/Collection/ModelOwnedHero.h"
#include "game/Scripts/Models/Missions/ModelHeroMission.h"
#include "game/Scripts/PopUps/Missions/PopUpHeroMission.h"
#include "tests/game/progression/ProgressionTest.h"

namespace vesk {
namespace {

/// The first story in which the missions are open.
constexpr int kMissionStory = 16;
/// An easy mission: three heroes make it sure.
constexpr int kEasy = 1;

TEST(HeroMissionChance, GrowsWithTheHeroesSentAndAShownHundredAlwaysSucceeds) {
  // The chance is the rate times the heroes, held at 100: three give 90 and four give 100 rather
  // than 120. A roll must lie below the chance, so 30 fails against 30, and no heroes fail even on
  // a roll of 0. At 100 the roll no longer matters.
  const HeroMissionDifficultyData terms{.SuccessRate = 30};
  const struct {
    int heroes;
    float roll;
    float chance;
    bool isSuccess;
  } cases[] = {
      {1, 29.9F, 30, true}, {1, 30, 30, false}, {3, 89.9F, 90, true}, {3, 90, 90, false},
      {4, 100, 100, true},  {4, 0, 100, true},  {0, 0, 0, false},
  };
  for (const auto& [heroes, roll, chance, isSuccess] : cases) {
    EXPECT_FLOAT_EQ(terms.Chance(heroes), chance) << heroes;
    EXPECT_EQ(terms.IsSuccess(heroes, roll), isSuccess) << heroes << " heroes, roll " << roll;
  }
  // Exactly 100, reached without rounding past it.
  EXPECT_TRUE((HeroMissionDifficultyData{.SuccessRate = 25}.IsSuccess(4, 100)));
}

class HeroMissionsTest : public ProgressionTest {
 protected:
  static OwnedHeroData& Heroes() { return GetModel<ModelOwnedHero>().Data; }
  static HeroMissionProgressDatas& Records() { return GetModel<ModelHeroMission>().Data; }
  static const HeroMissionDataList& Table() { return GetData<HeroMissionDataList>(); }
  // Goes from the mission to its difficulty, where the time, the skip price and the reward stand.
  // An unknown id throws, so a wrong number in a test cannot pass quietly.
  static const HeroMissionDifficultyData& TermsOf(int id) {
    for (const HeroMissionData& mission : Table().List) {
      if (mission.ID == id) return *Table().GetDifficultyData(mission.Difficulty);
    }
    throw std::runtime_error("no such mission");
  }
  static double Gems() { return Wallet().GetCount(CurrencyKindDouble::Gem); }

  // The story is set before the tabs are tapped, because it decides whether the missions are open.
  // Heroes 1 to 4 join hero 0, whom a new player already has.
  void LaunchAtMissions() {
    Launch();
    Stage().Timeline = kMissionStory;
    for (const int id : {1, 2, 3, 4}) Heroes().AddHero(id);
    you.Tap("tab-card");
    you.Tap("subtab-heroes");
    you.Tap("missions/open");
    you.Until("HERO_MISSION/close");
  }
  /// Sends the heroes on the mission from its row.
  void Send(int mission, std::initializer_list<int> heroes) {
    // Must start from the open list and ends there, so calls can follow one another. Each tap on a
    // hero toggles the choice, so an id given twice would put the hero back.
    you.Tap(Row(mission) + "/go");
    you.Until("HeroMissionInfo/close");
    for (const int hero : heroes) you.Tap("HeroMissionInfo/hero-" + std::to_string(hero));
    you.Tap("HeroMissionInfo/go");
    you.Until("HERO_MISSION/close");
  }
  static std::string Row(int mission) { return "HERO_MISSION/mission-" + std::to_string(mission); }
};

TEST_F(HeroMissionsTest, AStartWithoutHeroesPointsAtAFreeOneAndSentHeroesAreMaskedInEveryOtherMission) {
  LaunchAtMissions();
  you.Tap(Row(kEasy) + "/go");
  you.Until("HeroMissionInfo/close");
  you.Tap("HeroMissionInfo/go");
  you.Expect("HeroMissionInfo/hero-0/hand");
  // Tapping go with nobody chosen must leave no record behind, only the hand on the first free
  // hero.
  EXPECT_FALSE(Records().Get(kEasy));
  you.Tap("HeroMissionInfo/hero-0");
  you.ExpectAbsent("HeroMissionInfo/hero-0/hand");
  you.Tap("HeroMissionInfo/hero-1");
  you.Tap("HeroMissionInfo/hero-1");  // chosen and put back
  you.Tap("HeroMissionInfo/hero-2");
  // Two heroes are chosen at this point, 0 and 2, at 35% each. A third would reach 105, which is
  // held at 100.
  you.Expect("HeroMissionInfo/chance/value", "70%");
  you.Tap("HeroMissionInfo/go");
  you.Until("HERO_MISSION/close");

  const HeroMissionProgressData* record = Records().Get(kEasy);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->HeroList, (std::vector<int>{0, 2}));
  // The allowance of 0.01 hours is 36 seconds, room for the time that passes between the send and
  // the check.
  EXPECT_NEAR((record->EndTime - DTTM::Now()).TotalHours(), TermsOf(kEasy).MissionTime, 0.01);
  // The hero who fought went away, so none fights.
  EXPECT_FALSE(Heroes().GetSelectedHeroFirst());

  you.Tap(Row(2) + "/go");
  you.Until("HeroMissionInfo/close");
  you.Expect("HeroMissionInfo/hero-0/mask");
  you.Expect("HeroMissionInfo/hero-2/mask");
  you.ExpectAbsent("HeroMissionInfo/hero-1/mask");
  // A tap on a hero under the mask throws, and the next check makes sure that the hero was not
  // chosen all the same.
  EXPECT_THROW(you.Tap("HeroMissionInfo/hero-0"), std::exception);
  you.ExpectAbsent("HeroMissionInfo/chosen-0");
}

TEST_F(HeroMissionsTest, ASkipWantsItsGemsAndKeepsTheRolledOutcome) {
  LaunchAtMissions();
  Send(kEasy, {1});
  // One hero may succeed or fail, so the outcome is fixed here. A failure shows best that a paid
  // skip ends the wait and does not roll again.
  Records().Get(kEasy)->IsSuccess = false;
  const double price = TermsOf(kEasy).SkipGem;

  // One gem short: the mission must go on, the gems must stay and the way to the shop must close
  // the mission list.
  Wallet().SetCount(CurrencyKindDouble::Gem, price - 1);
  you.Tap(Row(kEasy) + "/go");
  you.Until("ITEM_LACK/to-shop");
  EXPECT_FALSE(Records().Get(kEasy)->IsEnd());
  you.Tap("ITEM_LACK/to-shop");
  session.Wait(0.5);
  you.ExpectAbsent("HERO_MISSION");
  EXPECT_EQ(Gems(), price - 1);

  Open("tab-card");
  you.Tap("subtab-heroes");
  you.Tap("missions/open");
  you.Until("HERO_MISSION/close");
  // The three gems over the price show that exactly the price was taken.
  Wallet().SetCount(CurrencyKindDouble::Gem, price + 3);
  you.Tap(Row(kEasy) + "/go");
  EXPECT_EQ(Gems(), 3);
  EXPECT_TRUE(Records().Get(kEasy)->IsEnd());
  EXPECT_FALSE(Records().Get(kEasy)->IsSuccess);
  you.Expect(Row(kEasy) + "/go", "Dismiss");
  // A kill gives the game no chance to save, so pending writes are let through first. What is
  // tested is that the skip was saved at all.
  session.WaitForDisk();
  session.Kill();
  session.Launch();
  you.Until("battle-button");
  EXPECT_EQ(Gems(), 3);
  EXPECT_TRUE(Records().Get(kEasy)->IsEnd());
}

TEST_F(HeroMissionsTest, ACollectedRewardIsPaidOnceAndSurvivesAKill) {
  LaunchAtMissions();
  // Three heroes make an easy mission sure, and a medium one pays boss keys.
  Send(kEasy, {0, 1, 2});
  constexpr int kMedium = 4;
  Send(kMedium, {3});
  // A single hero cannot make this mission sure, and a failed one would pay no keys.
  Records().Get(kMedium)->IsSuccess = true;
  // Moves on by the longer mission, so that both have ended when the list opens again.
  session.MoveClock(TimeSpan::FromHours(TermsOf(kMedium).MissionTime));
  you.Tap("HERO_MISSION/close");
  you.Tap("missions/open");
  you.Until("HERO_MISSION/close");
  // Counts are taken before anything is collected, so the checks after the restart compare against
  // the reward alone.
  const double runes = Wallet().GetCount(CurrencyKindDouble::RunePotion);
  const int keys = GetModel<ModelInventory>().GetCount(InventoryItemKind::DungeonBossKey);
  you.Expect(Row(kEasy) + "/time", "Success");
  you.Tap(Row(kEasy) + "/go");
  you.Tap(Row(kMedium) + "/go");
  // No wait for the disk here: both rewards and their records must already be saved when the tap
  // returns. Otherwise a restart could lose a reward or offer it twice.
  session.Kill();
  session.Launch();
  you.Until("battle-button");
  EXPECT_EQ(Wallet().GetCount(CurrencyKindDouble::RunePotion), runes + TermsOf(kEasy).RewardNum);
  EXPECT_EQ(GetModel<ModelInventory>().GetCount(InventoryItemKind::DungeonBossKey), keys + TermsOf(kMedium).RewardNum);
  EXPECT_TRUE(Records().Get(kEasy)->IsHide);
  EXPECT_TRUE(Records().Get(kMedium)->IsHide);
  EXPECT_FALSE(Records().IsGoingMission(0));
}

TEST_F(HeroMissionsTest, ANewDayFreesDoneMissionsAndAllReturnOnceEveryOneIsDone) {
  LaunchAtMissions();
  Send(kEasy, {0});
  Send(2, {1});
  // Only the easy mission's time is awaited. Its single hero may win or lose, but the row's button
  // finishes the mission either way and the row goes.
  session.MoveClock(TimeSpan::FromHours(TermsOf(kEasy).MissionTime));
  you.Tap("HERO_MISSION/close");
  you.Tap("missions/open");
  you.Until("HERO_MISSION/close");
  you.Tap(Row(kEasy) + "/go");
  you.ExpectAbsent(Row(kEasy));
  Send(3, {2});

  // Midnight: the one that is done comes back, the ones away or waiting stay.
  session.MoveClock(TimeSpan::FromHours(24));
  you.Tap("HERO_MISSION/close");
  you.Tap("missions/open");
  you.Until("HERO_MISSION/close");
  you.Expect(Row(kEasy) + "/go", "Choose");
  you.Expect(Row(2) + "/go");
  EXPECT_TRUE(Records().Get(2));
  EXPECT_TRUE(Records().Get(3));

  // Every mission done, the last by dismissing it: the whole list is offered again at once.
  for (const HeroMissionData& mission : Table().List) {
    // Every mission has ended, and all but the easy one are already put away. Dismissing that last
    // one must clear the records at once, without another midnight.
    Records().Add(mission.ID, {.EndTime = DTTM::Now(), .HeroList = {0}, .IsHide = mission.ID != kEasy});
  }
  you.Tap("HERO_MISSION/close");
  you.Tap("missions/open");
  you.Until("HERO_MISSION/close");
  you.Tap(Row(kEasy) + "/go");
  for (const int id : {1, 2, 3}) you.Expect(Row(id) + "/go", "Choose");
  EXPECT_TRUE(Records().List.empty());
  const Ref<PopUpHeroMission> list = PopUpManager::Instance()->Get<PopUpHeroMission>(PopUpKey::HERO_MISSION);
  // The open pop-up has to rebuild its rows itself, as it is not opened again after the dismissal.
  EXPECT_EQ(list->Rows().size(), Table().List.size());
}

}  // namespace
}  // namespace vesk
