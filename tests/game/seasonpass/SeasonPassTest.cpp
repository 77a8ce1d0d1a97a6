/*
 * Checks the season pass from counting spawns to claiming rewards, together with its clock, its
 * saved form and its effect on battles. The fixture replaces the reward table and the tuning with
 * small round numbers, so each expected value can be worked out by hand. Tests then feed spawns,
 * move the clock and read the model's fields. The last test stands apart from the fixture and
 * covers the import of the reward table from sheet text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Architecture/MasterData.h"
#include "framework/Events/GameEvents.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/Util/DTTM.h"
#include "game/Scripts/Battle/BattleModeConfig.h"
#include "game/Scripts/Models/Progress/ModelLevelOfStage.h"
#include "game/SeasonPass/ModelSeasonPass.h"
#include "game/SeasonPass/SeasonPassDataList.h"
#include "tests/support/ModelsTest.h"

namespace vesk {
namespace {

using testing::ElementsAre;

class SeasonPassTest : public ModelsTest {
 protected:
  static constexpr int kRows = 3;

  SeasonPassTest() {
    auto& table = GetData<SeasonPassDataList>();
    table.Data.assign(kRows, {.FreeItemDataList = {{CurrencyKindDouble::Gem, 10}},
                              .PassItemDataList = {{CurrencyKindDouble::Potion, 5}}});
    // 60 spawns make a key and 6 keys a level, so a level takes 360 spawns. Nearly all the spawn
    // counts below rest on this.
    GameConstant::Get().SeasonPassKeyNeedCount = 60;
    GameConstant::Get().SeasonPassRewardNeedCount = 6;
    // Stories count from 0, so 3 is the fourth, the first in which the season counts anything.
    GetModel<ModelLevelOfStage>().Data.Timeline = 3;
    // Keeps the names of all events in order, for the test that expects silence.
    GameEvents::OnEvent().Add([this](const GameEvent& event) { events.push_back(event.Name); });
  }

  // Fetched on each call, so it also gives the current data after RelaunchModels.
  static SeasonPassData& Season() { return GetModel<ModelSeasonPass>().Data; }

  static void Spawn(int count) {
    // Adds one at a time, as play does, so that each threshold for a key or a level is met singly.
    for (int i = 0; i < count; ++i) Season().AddCompleteNum(1);
  }

  std::vector<std::string> events;
};

TEST_F(SeasonPassTest, SpawnsMakeKeysAndKeysMakeLevelsUntilTheLastIsFull) {
  Season().StartSeasonPass();
  const struct {
    int spawns;
    int progress;
    int keys;
    int level;
    // The steps build on each other. The last starts at level 2 with 12 keys in all. Of its 1000
    // spawns, 360 make the 6 keys that fill the last level, and the other 640 are dropped:
    // progress stays 0 and the total stops at 18, which is 3 rows times 6.
    int keysAll;
  } steps[] = {{59, 59, 0, 0, 0}, {1, 0, 1, 0, 1}, {300, 0, 0, 1, 6}, {360, 0, 0, 2, 12}, {1000, 0, 6, 2, 18}};
  for (const auto& [spawns, progress, keys, level, keysAll] : steps) {
    Spawn(spawns);
    const SeasonPassData& season = Season();
    EXPECT_EQ(std::tie(season.ProgressCount, season.KeyCount, season.RewardCount, season.KeyCountAll),
              std::tie(progress, keys, level, keysAll))
        << "after " << spawns << " more";
  }
}

TEST_F(SeasonPassTest, NothingCountsBeforeTheStoryOrAfterTheEnd) {
  GetModel<ModelLevelOfStage>().Data.Timeline = 2;
  Season().StartSeasonPass();
  Spawn(60);
  EXPECT_EQ(Season().KeyCountAll, 0) << "locked below the fourth story";

  GetModel<ModelLevelOfStage>().Data.Timeline = 3;
  // Lands exactly on the end time, which already counts as over.
  MoveClock(TimeSpan::FromDays(15));
  Spawn(60);
  EXPECT_EQ(Season().KeyCountAll, 0) << "the season's last moment";
  EXPECT_FALSE(Season().IsButtonView() && Season().IsEndTime());
}

TEST_F(SeasonPassTest, ANewSeasonComesOnlyADayAfterTheEndAndClearsEverything) {
  Season().StartSeasonPass();
  // 400 spawns make one level and leave 40 over, so level, keys in all and progress are nonzero
  // and the reset has something to clear.
  Spawn(400);
  Season().ReciveFree(0);
  Season().IsPurchase = true;

  // One minute short of a full day after the end: the end may be announced, but a new season may
  // not begin yet.
  MoveClock(TimeSpan::FromDays(15) + TimeSpan::FromHours(23) + TimeSpan::FromMinutes(59));
  EXPECT_TRUE(Season().IsEndPop());
  EXPECT_FALSE(Season().IsBattleEndStartState());
  MoveClock(TimeSpan::FromMinutes(1));
  EXPECT_TRUE(Season().IsBattleEndStartState());

  Season().StartSeasonPass();
  const SeasonPassData& season = Season();
  EXPECT_FALSE(season.IsPurchase);
  EXPECT_TRUE(season.ReciveData.empty());
  EXPECT_EQ(std::tie(season.KeyCount, season.RewardCount, season.ProgressCount, season.KeyCountAll),
            std::make_tuple(0, 0, 0, 0));
  EXPECT_TRUE(season.NonOpen);
  EXPECT_EQ(season.EndTime, DTTM::Now().AddDays(15));
}

TEST_F(SeasonPassTest, AClockSetBackBeforeTheStartRestartsTheSeasonSilently) {
  Season().StartSeasonPass();
  Season().IsPurchase = true;
  Spawn(400);
  // Drops what the start and the spawns reported, so only events from the restart could fail the
  // test.
  events.clear();
  // The season began at the old time, so the clock now stands an hour before its start.
  MoveClock(-TimeSpan::FromHours(1));
  Season().CheckIrregular();
  EXPECT_FALSE(Season().IsPurchase);
  EXPECT_EQ(Season().RewardCount, 0);
  EXPECT_TRUE(events.empty());
}

TEST_F(SeasonPassTest, TheBadgeCountsReachedCellsNotYetClaimed) {
  Season().StartSeasonPass();
  // 720 spawns reach level 2, which opens all three rows. Three free cells less two claims leave
  // 1. The purchase adds three pass cells and makes 4, and claiming one of them, even twice,
  // leaves 3.
  Spawn(360 * 2);
  Season().ReciveFree(0);
  Season().ReciveFree(1);
  EXPECT_EQ(Season().GetReciveCount(), 1);
  Season().IsPurchase = true;
  EXPECT_EQ(Season().GetReciveCount(), 4);
  Season().RecivePass(2);
  Season().RecivePass(2);
  EXPECT_EQ(Season().GetReciveCount(), 3) << "a cell is claimed once";
  EXPECT_THAT(Season().ReciveData, ElementsAre("f_0", "f_1", "p_2"));

  // A cell that pays nothing shows as taken at once, so it must not hold the badge up for ever.
  GetData<SeasonPassDataList>().Data[0].PassItemDataList.clear();
  EXPECT_EQ(Season().GetReciveCount(), 2);
}

TEST_F(SeasonPassTest, TheClaimCallbackTellsTheTracksApart) {
  std::vector<int> cells;
  Season().OnRecive.Add([&cells](int cell) { cells.push_back(cell); });
  Season().ReciveFree(2);
  Season().RecivePass(2);
  // A free cell is reported by its row, a pass cell by its row plus 100.
  EXPECT_THAT(cells, ElementsAre(2, 102));
}

TEST_F(SeasonPassTest, TheTimerShowsDaysAndHoursThenTheClockThenTheEnd) {
  Season().StartSeasonPass();
  const TimeSpan season = TimeSpan::FromDays(15);
  const struct {
    TimeSpan left;
    const char* text;
  } cases[] = {{TimeSpan::FromDays(1) + TimeSpan::FromHours(2) + TimeSpan::FromMinutes(3), "01d 02h"},
               {TimeSpan::FromHours(2) + TimeSpan::FromMinutes(3) + TimeSpan::FromSeconds(4), "02h 03m 04s"},
               {TimeSpan(), "00h 00m 00s"},
               {-TimeSpan::FromSeconds(1), "End"}};
  TimeSpan moved;
  for (const auto& [left, text] : cases) {
    // MoveClock shifts by a span, so the shift already made is taken off. From 1d 2h 3m left to 2h
    // 3m 4s left it moves 23h 59m 56s.
    MoveClock(season - left - moved);
    moved = season - left;
    EXPECT_EQ(Season().GetTimer(), text);
  }
}

TEST_F(SeasonPassTest, TheSeasonSurvivesARelaunchWithItsClaims) {
  Season().StartSeasonPass();
  Spawn(400);
  Season().ReciveFree(0);
  // The models are reloaded from what was stored, so the claims have to be saved first.
  GetModel<ModelSeasonPass>().Save();
  RelaunchModels();
  EXPECT_EQ(Season().RewardCount, 1);
  // The first argument picks the track: true for the free one, false for the pass.
  EXPECT_TRUE(Season().IsRecive(true, 0));
  EXPECT_FALSE(Season().IsRecive(false, 0));
}

TEST_F(SeasonPassTest, ASavedSeasonThatTheTableOrTheTuningCouldNotAnswerIsDamage) {
  // The limits come from the fixture's three rows and six keys a level. Level 2 with 6 keys and 18
  // in all is a full season and valid, level 3 has no row. A claim must name a row already
  // reached, once, and in exactly the form the game writes: f_1 is damage at level 0, and so is
  // f_00. Missing fields are accepted, as the empty object shows.
  const struct {
    const char* stored;
    bool isDamage;
  } cases[] = {
      {"{}", false},
      {R"({"StartTime": "2027-01-04", "EndTime": "2027-01-19", "RewardCount": 2, "KeyCount": 6, "KeyCountAll": 18,
           "PreViewRewardCount": 2, "PreViewKeyCount": 6, "ReciveData": ["f_0", "p_2", "f_2"]})",
       false},
      {R"({"PreViewRewardCount": -2147483648})", true},
      {R"({"RewardCount": 1, "PreViewRewardCount": 2})", true},
      {R"({"RewardCount": 3})", true},
      {R"({"RewardCount": -1})", true},
      {R"({"KeyCount": -2147483648})", true},
      {R"({"KeyCount": 1000001})", true},
      {R"({"PreViewKeyCount": -1})", true},
      {R"({"ProgressCount": -1})", true},
      {R"({"ProgressCount": 1000000})", true},
      {R"({"KeyCountAll": -1})", true},
      {R"({"KeyCountAll": 1000001})", true},
      {R"({"ReciveData": ["f_1"]})", true},
      {R"({"ReciveData": ["f_0", "f_0"]})", true},
      {R"({"ReciveData": ["f_00"]})", true},
      {R"({"ReciveData": ["x"]})", true},
      {R"({"ReciveData": 7})", true},
      {R"({"PassNameKey": "no_such_text"})", true},
      {R"({"StartTime": "2027-01-04", "EndTime": "2099-01-04"})", true},
      {R"({"StartTime": "2027-01-04", "EndTime": "2027-01-03"})", true},
      {R"({"EndTime": "2027-01-04"})", true},
      {R"({"StartTime": "x", "EndTime": "2027-01-19"})", true},
  };
  for (const auto& [stored, isDamage] : cases) EXPECT_EQ(IsDamage<SeasonPassData>(stored), isDamage) << stored;
}

TEST_F(SeasonPassTest, ThePremiumPassStrengthensClassicAndDungeonBattlesOnly) {
  // Built before the purchase, so it keeps the rates without the pass and the test need not know
  // their values.
  const BattleModeConfig before(ModeBattle::Classic);
  Season().IsPurchase = true;
  for (const ModeBattle mode : {ModeBattle::Classic, ModeBattle::Dungeon}) {
    const BattleModeConfig config(mode);
    // The pass adds a flat 0.5 to each rate; it does not multiply.
    EXPECT_FLOAT_EQ(config.DamageRate, before.DamageRate + 0.5F);
    EXPECT_FLOAT_EQ(config.HpRate, before.HpRate + 0.5F);
    EXPECT_FLOAT_EQ(config.CastleHPRate, before.CastleHPRate + 0.5F);
  }
  for (const ModeBattle mode : {ModeBattle::Race, ModeBattle::Event}) {
    EXPECT_FLOAT_EQ(BattleModeConfig(mode).DamageRate, 1) << static_cast<int>(mode);
  }
}

TEST(SeasonPassTableTest, TheSheetImportKeepsRowsInOrderAndSkipsWhatItCannotRead) {
  SeasonPassDataList table;
  table.str =
      "Lv1\tジェム×50\tジェム×100, スキル通貨×10\n"
      "\n"
      "Lv2\tスキル通貨×5\n"
      "level?\tジェム×1\n"
      "Lv3\tジェム×x, ジェム×7\tジェム×1\n"
      "スキル通貨×2\n"
      "ジェム×3\n";
  // Columns are split by tabs into label, free items and pass items, and items by commas. The line
  // with an unreadable label is dropped with its item, so the second row's pass list stays empty.
  // An item with an unreadable count is skipped alone, which leaves 7 in the third row's free
  // list.
  table.Create();
  ASSERT_EQ(table.Data.size(), 3U);
  const auto items = [](const std::vector<ItemCountData>& list) {
    std::vector<std::pair<CurrencyKindDouble, int>> pairs;
    for (const ItemCountData& item : list) pairs.emplace_back(item.ItemType, item.Count);
    return pairs;
  };
  using enum CurrencyKindDouble;
  using Pair = std::pair<CurrencyKindDouble, int>;
  EXPECT_THAT(items(table.Data[0].PassItemDataList), ElementsAre(Pair{Gem, 100}, Pair{Potion, 10}));
  EXPECT_TRUE(table.Data[1].PassItemDataList.empty());
  EXPECT_THAT(items(table.Data[2].FreeItemDataList), ElementsAre(Pair{Gem, 7}));
  // The two lines without a label continue the pass list of the row above, after its own item.
  EXPECT_THAT(items(table.Data[2].PassItemDataList), ElementsAre(Pair{Gem, 1}, Pair{Potion, 2}, Pair{Gem, 3}));

  table.str = "Lv1\tコイン×5\n";
  // An item name that the import does not know is an error, unlike the unreadable parts above,
  // which it passes over.
  EXPECT_THROW(table.Create(), std::invalid_argument);
}

}  // namespace
}  // namespace vesk
