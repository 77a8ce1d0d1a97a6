/*
 * Checks the records of a player's progress: story battles, deck, race, event, dungeons and story
 * packs. Tests move the data with its own methods, relaunch or restore it, and read it back. The
 * wallet and the inventory take part because joining, leaving and dungeon runs change them too.
 * PlayModeManager is tested as the switch that decides whose story, deck and coins its static
 * getters answer for.
 */
#include "framework/Architecture/MasterData.h"
#include "framework/Architecture/Models/Wallet/ModelInventory.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "game/Scripts/MasterDatas/Modes/EventBoostIAPInfo.h"
#include "game/Scripts/MasterDatas/Modes/EventListInfo.h"
#include "game/Scripts/Models/Progress/ModelDungeonProgress.h"
#include "game/Scripts/Models/Progress/ModelEventProgress.h"
#include "game/Scripts/Models/Progress/ModelRaceProgress.h"
#include "game/Scripts/Models/Progress/ModelStoryPackProgress.h"
#include "game/Scripts/PlayMode/PlayModeManager.h"
#include "tests/support/ModelsTest.h"

namespace vesk {
namespace {

using ProgressTest = ModelsTest;

TEST_F(ProgressTest, OnlyWinningTheHighestBattleUnlocksAnotherAndTheSelectionIsNotSaved) {
  LevelOfStageData& stage = GetModel<ModelLevelOfStage>().Data;
  EXPECT_FALSE(stage.CanRetire());
  // Unlocking looks at the battle being played, so it has to come before NextBattle changes the
  // selection.
  const auto win = [&stage] {
    stage.UnlockNextBattleIfNeed();
    stage.NextBattle();
  };
  for (int i = 0; i < 3; ++i) win();
  // Battles up to 3 are open by now. Winning battle 1 again selects 2, but the key stays at
  // 000_003, and the relaunch goes back to the highest battle, 3.
  stage.SetCurrentBattle(1);
  win();
  EXPECT_EQ(stage.GetKey(), "000_003");
  EXPECT_EQ(stage.CurrentBattle(), 2);
  EXPECT_TRUE(stage.CanRetire());

  RelaunchModels();
  EXPECT_EQ(GetModel<ModelLevelOfStage>().Data.CurrentBattle(), 3);
}

TEST_F(ProgressTest, TheRankMattersOnlyInTheStoryAtWhichAFeatureOpens) {
  const struct {
    int timeline, grade;
    bool isOpen;
  } cases[] = {{1, 5, false}, {2, 0, false}, {2, 1, true}, {3, 0, true}};
  for (const auto& [timeline, grade, isOpen] : cases) {
    GetModel<ModelLevelOfStage>().Data.Timeline = timeline;
    GetModel<ModelPlayerDeck>().Data.SetRank(grade);
    // The arguments count from one and the records from zero, so story 3 and rank 2 mean timeline
    // 2 and grade 1. An earlier timeline fails even at grade 5, and a later one passes at grade 0.
    EXPECT_EQ(ModelLevelOfStage::HasReached(3, 2), isOpen) << timeline << " " << grade;
  }
}

TEST_F(ProgressTest, ARestoreKeepsHoldersAndHandlersAndLeavesNothingOfTheOldRecord) {
  auto& model = GetModel<ModelRaceProgress>();
  // This reference and the handler below are taken before the restore, as a screen would hold
  // them, and both must still work after it.
  PlayerDeckData& deck = model.Data.PlayerUpgradeProgress;
  int rankUps = 0;
  deck.OnRankUp.Add([&rankUps] { ++rankUps; });
  deck.LvOfCastleHPUp();
  model.Data.Progress.SetCurrentBattle(0);

  Preferences::SetInt("CloudSaveKey", 1);
  using Members = OrderedMap<std::string, OrderedMap<std::string, int>>;
  // The stored record says nothing of the castle level. A field left out has to return to its
  // default, or the level bought above would survive the restore.
  CloudData::Instance().SaveCloud(
      "RaceProgress", Members{{"Progress", {{"Battle", 4}}}, {"PlayerUpgradeProgress", {{"SoldierGrade", 2}}}});
  model.CloudLoad();

  EXPECT_EQ(model.Data.Progress.CurrentBattle(), 4);
  EXPECT_EQ(deck.LvOfCastleHP, 0);
  // Ranking up through the old reference turns the restored grade 2 into 3 in the live model, and
  // the old handler hears it exactly once.
  deck.RankUp();
  EXPECT_EQ(model.Data.PlayerUpgradeProgress.SoldierGrade, 3);
  EXPECT_EQ(rankUps, 1);
}

TEST_F(ProgressTest, AStoredNullIsAFreshRecordAndNoDamage) {
  auto& model = GetModel<ModelPlayerDeck>();
  // A grade above 0 shows whether loading really replaces the record or just leaves it as it was.
  model.Data.RankUp();
  // An empty optional is stored as null.
  CloudData::Instance().Save("PlayerDeck", std::optional<PlayerDeckData>());
  model.Load();
  EXPECT_EQ(model.Data.SoldierGrade, 0);
}

TEST_F(ProgressTest, ASavedNumberThatNoTableCouldAnswerIsDamage) {
  // The limits lie between neighbouring rows: a soldier grade of 5 passes and 6 does not, and a
  // castle level of 200 passes and 201 does not. Dungeons 1 and 5 are known while 0 and 6 are not.
  // Lists may stand in any order but may not repeat an entry. The largest int is refused where a
  // number counts upwards, because one more step would overflow.
  const DamageCase cases[] = {
      {IsDamage<PlayerDeckData>, R"({"SoldierGrade": 5, "UnlockedSoldiers": [0, 2, 1]})", false},
      {IsDamage<PlayerDeckData>, R"({"SoldierGrade": 6})", true},
      {IsDamage<PlayerDeckData>, R"({"SoldierGrade": 2147483647})", true},
      {IsDamage<PlayerDeckData>, R"({"UnlockedSoldiers": [0, 1, 2, 0]})", true},
      {IsDamage<PlayerDeckData>, R"({"UnlockedSoldiers": [0, 3]})", true},
      {IsDamage<LevelOfStageData>, R"({"Timeline": 9999999, "Battle": 5})", false},
      {IsDamage<LevelOfStageData>, R"({"Timeline": 2147483647})", true},
      {IsDamage<LevelOfStageData>, R"({"Battle": 6})", true},
      {IsDamage<RaceProgressData>, R"({"PlayerUpgradeProgress": {"SoldierGrade": 2147483647}})", true},
      {IsDamage<EventProgressData>, R"({"IAPBoostIdsForNext": [1, 2]})", false},
      {IsDamage<EventProgressData>, R"({"IAPBoostIdsForNext": [3]})", true},
      {IsDamage<EventProgressData>, R"({"IAPBoostIdsForNext": [-2147483648]})", true},
      {IsDamage<PlayerDeckData>, R"({"LvOfEnergyChargeSpeed": 200, "LvOfCastleHP": 200})", false},
      {IsDamage<PlayerDeckData>, R"({"LvOfEnergyChargeSpeed": 2147483647})", true},
      {IsDamage<PlayerDeckData>, R"({"LvOfCastleHP": 201})", true},

      {IsDamage<DungeonProgressData>, R"({"TodayKeyCounts": {"1": 2, "5": 3}, "TodayAdKeyCounts": {"4": 2},
                                         "DungeonProgressions": {"2": 1}})",
       false},
      {IsDamage<DungeonProgressData>, R"({"TodayKeyCounts": {"6": 1}})", true},
      {IsDamage<DungeonProgressData>, R"({"TodayKeyCounts": {"1": -1}})", true},
      {IsDamage<DungeonProgressData>, R"({"TodayAdKeyCounts": {"1": 3}})", true},
      {IsDamage<DungeonProgressData>, R"({"DungeonProgressions": {"0": 1}})", true},
      {IsDamage<DungeonProgressData>, R"({"DungeonProgressions": {"1": -2147483648}})", true},
      {IsDamage<DungeonProgressData>, R"({"DungeonProgressions": {"1": 2147483647}})", true},

      {IsDamage<EventProgressData>, R"({"EventIndex": 9999999, "ClaimedRewardIndexes": [2, 0], "IAPBoostIds": [1, 2]})",
       false},
      {IsDamage<EventProgressData>, R"({"EventIndex": -2})", true},
      {IsDamage<EventProgressData>, R"({"EventIndex": 2147483647})", true},
      {IsDamage<EventProgressData>, R"({"ClaimedRewardIndexes": [0, 0]})", true},
      {IsDamage<EventProgressData>, R"({"ClaimedRewardIndexes": [-1]})", true},
      {IsDamage<EventProgressData>, R"({"ClaimedRewardIndexes": [99]})", true},
      {IsDamage<EventProgressData>, R"({"IAPBoostIds": [1, 1]})", true},
      {IsDamage<EventProgressData>, R"({"IAPBoostIds": [999]})", true},
      {IsDamage<EventProgressData>, R"({"Progress": {"Battle": -1}})", true},

      {IsDamage<StoryPackProgressData>, R"({"Delivered": [0, 7]})", false},
      {IsDamage<StoryPackProgressData>, R"({"Delivered": [7, 7]})", true},
      {IsDamage<StoryPackProgressData>, R"({"Delivered": [-1]})", true},
      {IsDamage<StoryPackProgressData>, R"({"Delivered": [2147483647]})", true},
  };
  // The check also goes into nested records: a bad deck makes the whole race record damage, and a
  // bad battle does the same to the event record.
  ExpectDamage(cases);
}

TEST_F(ProgressTest, EachModeHasItsOwnStoryDeckAndCoinsAndALaunchIsClassic) {
  LoadScene(R"(<node name="modes"><PlayModeManager/></node>)");
  auto& stories = GetData<StoryListInfo>().StoryInfos;
  auto& events = GetData<EventListInfo>().EventInfos;
  // Two entries in each table are enough to tell whether an index moved on or wrapped around.
  stories.resize(2);
  events.resize(2);
  PlayModeManager& modes = *PlayModeManager::Instance();
  std::vector<ModeWQ> heard;
  modes.OnModeChanged.Add([&heard](ModeWQ mode) { heard.push_back(mode); });
  GetModel<ModelWalletDouble>().Add(CurrencyKindDouble::RaceCash, 120);

  // The mode is already classic, so this must not be reported: the list of changes below begins
  // with the race.
  modes.BackToClassic();
  modes.SetPlayMode(ModeWQ::Race);
  // The getters answer for the current mode, so this timeline and the rank after it go to the race
  // and leave the classic records alone.
  PlayModeManager::GetLevelOfStageData().NextTimeline();
  PlayModeManager::GetPlayerDeckData().RankUp();
  EXPECT_EQ(&PlayModeManager::GetStoryInfo(), &stories[1]);
  EXPECT_EQ(PlayModeManager::GetCash(), 120);
  EXPECT_TRUE(PlayModeManager::HasStory(99));

  // There are two events, so index 3 wraps to 3 % 2 = 1.
  GetModel<ModelEventProgress>().Data.SetEventIndex(3);
  modes.SetPlayMode(ModeWQ::Event);
  // An event has a single story: whatever timeline is asked for, its own story is returned, and
  // HasStory finds no second one. The race has a story even for timeline 99.
  EXPECT_EQ(&PlayModeManager::GetStoryInfo(5), &events[1].StoryInfo);
  EXPECT_FALSE(PlayModeManager::HasStory(1));
  // The 120 coins belong to the race and must not show up as the event's.
  EXPECT_EQ(PlayModeManager::GetCash(), 0);
  EXPECT_EQ(heard, (std::vector{ModeWQ::Race, ModeWQ::Event}));

  // The mode is not kept over a relaunch, but the records are: the race still has its grade of 1,
  // and the classic deck still has none.
  RelaunchModels();
  EXPECT_EQ(PlayModeManager::GetPlayMode(), ModeWQ::Classic);
  EXPECT_EQ(PlayModeManager::GetPlayerDeckData().SoldierGrade, 0);
  EXPECT_EQ(PlayModeManager::GetPlayerDeckData(ModeWQ::Race).SoldierGrade, 1);
}

TEST_F(ProgressTest, TheRaceAndTheEventEmptyTheirCashOnJoiningAndOnLeaving) {
  auto& wallet = GetModel<ModelWalletDouble>();
  wallet.Add(CurrencyKindDouble::RaceCash, 500);
  wallet.Add(CurrencyKindDouble::EventCash, 120);
  RaceProgressData& race = GetModel<ModelRaceProgress>().Data;
  race.Join({"Ada"}, {0});
  // Cash can be left over from a race that was never properly left, so joining empties it as well.
  EXPECT_EQ(wallet.GetCount(CurrencyKindDouble::RaceCash), 0) << "what an earlier race left";
  race.PlayerUpgradeProgress.RankUp();
  wallet.Add(CurrencyKindDouble::RaceCash, 120);
  race.Leave();
  EXPECT_EQ(wallet.GetCount(CurrencyKindDouble::RaceCash), 0);
  // Comparing the whole record as JSON catches any field that Leave fails to reset.
  EXPECT_EQ(ToJson(race), ToJson(RaceProgressData()));

  auto& boosts = GetData<EventBoostIAPInfo>().Items = {{.ID = 2}, {.ID = 5}, {.ID = 7}};
  EventProgressData& event = GetModel<ModelEventProgress>().Data;
  // Boost 7 is added twice and must count once, and no table lists 99.
  for (const int id : {7, 7, 99, 2}) event.AddIAPBoostID(id);
  // The boosts come in the order of the table, 2 before 7, although 7 was added first. They are
  // pointers into the table, not copies.
  EXPECT_THAT(event.GetActivatedBoost(), testing::ElementsAre(&boosts[0], &boosts[2]));
  event.SetEventIndex(4);
  // Joining clears the cash and the boosts but must keep the event index, which was set just
  // before.
  event.Join();
  EXPECT_EQ(wallet.GetCount(CurrencyKindDouble::EventCash), 0);
  EXPECT_TRUE(event.IAPBoostIds.empty());
  EXPECT_EQ(event.EventIndex, 4);
}

TEST_F(ProgressTest, ARaceIsOpenButNotRunningAtTheLastInstantOfItsWindow) {
  RaceProgressData race;
  // The window ends at the present instant. That instant still counts as open but no longer as
  // event time, and the race is finished one step of the clock later.
  race.SetLatestEvent(DateTime::Now().AddHours(-1), DateTime::Now());
  EXPECT_TRUE(race.IsEventOpen());
  EXPECT_FALSE(race.IsEventTime());
  EXPECT_FALSE(race.IsFinished());
  MoveClock(TimeSpan(1));
  EXPECT_TRUE(race.IsFinished());
}

TEST_F(ProgressTest, DungeonsTakeFreeRunsThenKeysThenAdsAndStartAnewEachDay) {
  constexpr int kDungeon = 5;
  constexpr int kLastLevel = 9;
  auto& inventory = GetModel<ModelInventory>();
  inventory.Add(InventoryItemKind::DungeonDailyKey, 1);
  DungeonProgressData dungeons;

  // These two wins use up the free runs of the day and bring the progress to 2, so the key in the
  // inventory is not touched.
  for (const int level : {0, 1}) dungeons.Win(kDungeon, level, kLastLevel);
  EXPECT_EQ(inventory.GetCount(InventoryItemKind::DungeonDailyKey), 1);
  // Replaying level 0 costs the key but does not raise the progress. The win after it finds
  // nothing left to pay with and is not counted.
  dungeons.Win(kDungeon, 0, kLastLevel);
  EXPECT_EQ(inventory.GetCount(InventoryItemKind::DungeonDailyKey), 0);
  dungeons.Win(kDungeon, 2, kLastLevel);
  EXPECT_EQ(dungeons.GetProgress(kDungeon), 2) << "neither a replay nor a run without a key moves it";

  // Each advert pays for one run, and a day allows two. Levels 2 and 3 are won, the third advert
  // gives nothing, and so the progress stops at 4.
  for (const int level : {2, 3, 4}) {
    dungeons.ReviveCountByAd(kDungeon);
    dungeons.Win(kDungeon, level, kLastLevel);
  }
  EXPECT_EQ(dungeons.GetProgress(kDungeon), 4);

  // Setting the same day again must refill nothing. The next day brings back two free runs and two
  // adverts.
  dungeons.SetDate(DateTime::Today());
  EXPECT_EQ(dungeons.LeftKeyCount(kDungeon), 0);
  dungeons.SetDate(DateTime::Today().AddDays(1));
  EXPECT_EQ(dungeons.LeftKeyCount(kDungeon), 2);
  EXPECT_EQ(dungeons.LeftAdKeyCount(kDungeon), 2);
}

}  // namespace
}  // namespace vesk
