/*
 * Covers the dungeon mode from its timetable to its rewards. The plain tests call the timetable,
 * boss scaling, level lookup and equipment pool functions directly, without a stage. The fixture's
 * tests run DungeonManager on the real scene: Start hands it a level and two callbacks that count
 * losses and wins, then frames are stepped until the outcome is reported. A win is reported when
 * the reward pop-up closes, a loss after a short delay. Levels are shared assets, so a test that
 * depends on a level's number writes it before Start.
 */
#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Random.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/Architecture/MasterData.h"
#include "framework/Events/Channels.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "game/Scripts/Battle/Attacks/StoneSkillBullet.h"
#include "game/Scripts/Battle/Dungeon/DungeonManager.h"
#include "game/Scripts/Battle/Skills/SkillPlayer.h"
#include "game/Scripts/Battle/Stage/Castle.h"
#include "game/Scripts/Battle/Stage/StageReferrence.h"
#include "game/Scripts/Battle/Units/HasHP.h"
#include "game/Scripts/Battle/Units/Soldier.h"
#include "game/Scripts/MasterDatas/Dungeons/DungeonListInfo.h"
#include "game/Scripts/MasterDatas/Skills/SkillListInfo.h"
#include "game/Scripts/Models/Collection/ModelOwnedSkills.h"
#include "game/Scripts/Models/Progress/ModelDungeonProgress.h"
#include "game/Scripts/Models/Progress/ModelLevelOfStage.h"
#include "game/Scripts/Models/Progress/ModelPlayerDeck.h"
#include "game/Scripts/PopUps/Dungeon/PopUpDungeonSelect.h"
#include "game/Scripts/Progression/Heroes/EquipmentGachaManager.h"
#include "game/Scripts/Screens/Dungeon/ScreenDungeon.h"
#include "tests/support/EngineTest.h"
#include "tools/support/Checkout.h"

namespace vesk {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::UnorderedElementsAre;

// The position in the counts is the kind and the value is how many of it to send. With these
// times, slot i of the timetable falls at 3 + 4 * i seconds.
DungeonLevelInfo LevelOf(std::vector<int> first, std::vector<int> counts) {
  DungeonLevelInfo level;
  level.FirstSpawnIndexList = std::move(first);
  level.RandomSpawnCountList = std::move(counts);
  level.FirstPopTime = 3;
  level.NormalSpawnInterval = 4;
  return level;
}

std::vector<int> KindsOf(const std::vector<DungeonSpawn>& timetable) {
  std::vector<int> kinds;
  for (const DungeonSpawn& spawn : timetable) kinds.push_back(spawn.kind);
  return kinds;
}

TEST(DungeonTimetable, ScatteredLevelsSendTheFirstKindsInOrderThenTheRestShuffledOneIntervalApart) {
  // Twenty fixed seeds try many shuffles, and a failure can be repeated from the seed in its
  // message.
  for (int seed = 0; seed < 20; ++seed) {
    SeedRandom(static_cast<uint64_t>(seed));
    const std::vector<DungeonSpawn> timetable = MakeTimetable(LevelOf({1, 0}, {2, 1}), SoldierOrderType::Random);
    ASSERT_EQ(timetable.size(), 5U);
    EXPECT_EQ(timetable[0].kind, 1);
    EXPECT_EQ(timetable[1].kind, 0);
    const std::vector<int> kinds = KindsOf(timetable);
    // The counts {2, 1} add two of kind 0 and one of kind 1 to the two first kinds, five in total.
    // The order of these three is left to chance.
    EXPECT_THAT(std::vector(kinds.begin() + 2, kinds.end()), UnorderedElementsAre(0, 0, 1));
    for (std::size_t i = 0; i < timetable.size(); ++i) {
      // A spawn may stray from its slot by half an interval, 2 seconds, either way, so neighbours
      // can meet but not overtake each other. The extra 0.0001 is for float rounding.
      EXPECT_NEAR(timetable[i].time, 3 + 4 * static_cast<float>(i), 2.0001F) << seed << " " << i;
    }
  }
}

TEST(DungeonTimetable, GroupedLevelsSendEachKindTogetherAndIgnoreTheFirstKinds) {
  // The groups start at 3, 7 and 11 seconds, and the one at 7 is empty because kind 1 has a count
  // of 0. The members of a group come within 0.2 seconds.
  const std::vector<DungeonSpawn> timetable = MakeTimetable(LevelOf({2}, {2, 0, 1}), SoldierOrderType::TypedGrouping);
  EXPECT_THAT(KindsOf(timetable), ElementsAre(0, 0, 2));
  for (const DungeonSpawn& spawn : timetable) {
    // Kind 1 sends nobody, but still takes its interval.
    const float groupTime = spawn.kind == 0 ? 3 : 11;
    EXPECT_GE(spawn.time, groupTime);
    EXPECT_LE(spawn.time, groupTime + 0.2F);
  }
  // A boss level has no timetable even when counts are given.
  EXPECT_TRUE(MakeTimetable(LevelOf({0}, {3}), SoldierOrderType::Boss).empty());
}

TEST(DungeonTimetable, ABossGrowsByAFifthEachLevelAndStartsAgainAtEachTenth) {
  BossData boss;
  boss.HP = 100;
  boss._attackDatas = {{._damage = 10}, {._damage = 20}};
  // The factor is 1.2 raised to the last digit of the level: level 12 gives 1.2 * 1.2 = 1.44,
  // level 29 gives 1.2 to the ninth, and level 10 is back at 1. The hit points and the damage of
  // both attacks grow by the same factor.
  const struct {
    int level;
    double factor;
  } cases[] = {{0, 1}, {1, 1.2}, {10, 1}, {12, 1.44}, {29, 5.159780352}};
  for (const auto& [level, factor] : cases) {
    const BossData scaled = ScaledBoss(boss, level);
    EXPECT_NEAR(scaled.HP, 100 * factor, 1e-6) << level;
    EXPECT_NEAR(scaled._attackDatas[0]._damage, 10 * factor, 1e-6) << level;
    EXPECT_NEAR(scaled._attackDatas[1]._damage, 20 * factor, 1e-6) << level;
  }
}

/// The real stage and dungeon runner on the levels of tables/dungeon-arena.json. The test stands in for the screen.
class DungeonManagerTest : public EngineTest {
 protected:
  DungeonManagerTest() {
    options.contentFolders.push_back(CheckoutPath("tests/content"));
    KillAndLaunch();
    SceneLoader::Get().LoadNow("DungeonArena");
    Frames();
  }

  static DungeonManager& Runner() { return *DungeonManager::Instance(); }
  static StageReferrence& Stage() { return *StageReferrence::Instance(); }
  // The level is the loaded asset and not a copy, so a change made to it remains for later calls
  // of Start in the same test.
  static DungeonLevelData& Level(std::string_view name) {
    return Assets::Get().Load<DungeonLevelData>("dungeon-arena/" + std::string(name));
  }

  // The loss callback comes before the win callback in SetUP. Both have the same shape, so
  // swapping them would still compile and would turn the counts round.
  void Start(std::string_view level, SoldierOrderType orderType, int id = 1) {
    Runner().SetUP(
        id, Level(level), orderType, BattleModeConfig(ModeBattle::Dungeon), {}, [this] { ++losses; },
        [this] { ++wins; }, 0, skills);
  }

  /// Lets the timetable send everyone.
  void SendAll() {
    while (!Runner().Timetable().empty()) Frames(10, 0.1F);
  }

  // The loop walks the live list, so it holds only while TakeDamage leaves EnemyList itself
  // unchanged. The tests step a frame afterwards before they look at the outcome.
  static void KillAllEnemies() {
    for (const Ref<Soldier>& enemy : Stage().EnemyList) enemy->TakeDamage(1e9);
  }

  static void Raze() { Stage().CastleL->HP().TakeDamage(Stage().CastleL->HP().HP()); }

  bool IsClaimOpen() { return At("CLAIM_GEM").IsActiveInTree(); }

  SkillPlayer skills;
  int wins = 0;
  int losses = 0;
};

TEST_F(DungeonManagerTest, TheLastKillWinsAndTheRewardWaitsForItsPopUp) {
  Start("scattered", SoldierOrderType::Random);
  EXPECT_EQ(Runner().EnemyTotalCount(), 5);
  EXPECT_EQ(At<Label>("kills/count").Text(), "0/5");
  SendAll();
  ASSERT_EQ(Stage().EnemyList.size(), 5U);
  // The level's StateMulti of 2 doubles the table's hit points.
  EXPECT_EQ(Stage().EnemyList[0]->HP(), 20);

  KillAllEnemies();
  Frames();
  EXPECT_EQ(At<Label>("kills/count").Text(), "5/5");
  EXPECT_FALSE(Runner().IsPlaying());
  // With the frame above, 2.8 seconds have passed and the reward is still closed; four more steps
  // make 3.2 and it is open. The pop-up thus comes about 3 seconds after the last kill.
  Frames(28, 0.1F);
  EXPECT_FALSE(IsClaimOpen());
  Frames(4, 0.1F);
  ASSERT_TRUE(IsClaimOpen());
  EXPECT_EQ(At<Label>("CLAIM_GEM/reward/amount").Text(), "30");
  // An open reward is not yet a win. The callback runs when the pop-up is closed, which is why the
  // tests close it before they count.
  EXPECT_EQ(wins, 0);

  PopUpManager::Instance()->Close(PopUpKey::CLAIM_GEM);
  PopUpManager::Instance()->Close(PopUpKey::CLAIM_GEM);
  EXPECT_EQ(wins, 1) << "a second close of the reward must not pay again";
  EXPECT_EQ(losses, 0);
}

// The last kill, the castle's fall and an open retire pop-up can all come in one frame; the battle has one outcome.
TEST_F(DungeonManagerTest, AKillAFallAndARetireInOneFrameEndTheBattleOnce) {
  const struct {
    const char* name;
    bool kills;
    bool razes;
    bool retires;
    int wins;
    int losses;
  } cases[] = {
      // The castle is stepped before the units, so its fall comes first.
      {"kill and fall", true, true, false, 0, 1},
      {"kill and retire", true, false, true, 1, 0},
      {"all three", true, true, true, 0, 1},
      {"fall and retire", false, true, true, 0, 1},
  };
  for (const auto& c : cases) {
    wins = losses = 0;
    Start("scattered", SoldierOrderType::Random);
    SendAll();
    // Opened in each case, whether or not the player retires, since an ending has to close this
    // pop-up by itself.
    PopUpManager::Instance()->Open(PopUpKey::RETIRE);
    if (c.kills) KillAllEnemies();
    if (c.razes) Raze();
    Frames();
    // The step above has already decided the battle, so this call comes too late and must neither
    // add a loss nor turn a win into one.
    if (c.retires) Runner().Retire();
    // Four seconds cover both the loss, reported after one, and the reward, which opens after
    // three. Any second outcome would show up in the counts.
    Frames(40, 0.1F);
    if (IsClaimOpen()) PopUpManager::Instance()->Close(PopUpKey::CLAIM_GEM);
    EXPECT_EQ(wins, c.wins) << c.name;
    EXPECT_EQ(losses, c.losses) << c.name;
    EXPECT_FALSE(At("RETIRE").IsActiveInTree()) << c.name;
    Runner().ResetStage();
  }
}

TEST_F(DungeonManagerTest, ABossLevelHasOneTargetGrownToItsLevelAndABar) {
  // Has to be set before Start, which scales the boss from it: 100 points times 1.44 are 144.
  Level("boss-level").Level = 12;
  Start("boss-level", SoldierOrderType::Boss, DungeonManager::kBossDungeonId);
  // No frame is stepped before this check, so the boss has to be put on the field by the set-up
  // itself and not by the timetable, which is empty for this order.
  ASSERT_EQ(Stage().EnemyList.size(), 1U);
  Soldier& boss = *Stage().EnemyList[0];
  EXPECT_TRUE(boss.IsBoss);
  EXPECT_NEAR(boss.HP(), 144, 1e-9);
  EXPECT_EQ(Runner().EnemyTotalCount(), 1);
  EXPECT_TRUE(At("boss").IsActiveInTree());
  EXPECT_FALSE(At("kills").IsActiveInTree());

  // A quarter of the 144 points, which leaves the bar at 0.75.
  boss.TakeDamage(36);
  EXPECT_FLOAT_EQ(At<Image>("boss/bar/fill").FillAmount(), 0.75F);
  boss.TakeDamage(1000);
  Frames();
  EXPECT_FALSE(Runner().IsPlaying());
}

TEST_F(DungeonManagerTest, TheBossBarIgnoresADamageWithNoEnemyOnTheField) {
  Start("boss-level", SoldierOrderType::Boss, DungeonManager::kBossDungeonId);
  // The bar takes its share from the enemy on the field, so its handler has to cope with an empty
  // list. The bar then stays full and no fault is recorded.
  Stage().EnemyList.clear();
  Assets::Get().Load<GameEventDouble>("channels/dungeon/boss-damaged").Raise(5);
  EXPECT_FLOAT_EQ(At<Image>("boss/bar/fill").FillAmount(), 1);
  EXPECT_EQ(TakeFaults(), 0);
}

TEST_F(DungeonManagerTest, ALossOrARetireComesASecondLaterAndOpensNoReward) {
  // Both ways of losing run on one stage without a reset between them, so the second Start also
  // has to replace a battle that was lost.
  for (const bool retires : {false, true}) {
    losses = 0;
    Start("grouped", SoldierOrderType::TypedGrouping);
    EXPECT_EQ(Runner().EnemyTotalCount(), 3);
    if (retires) {
      Runner().Retire();
    } else {
      Raze();
    }
    // After 0.9 seconds the loss is still pending, and after 1.1 it has been reported once.
    Frames(9, 0.1F);
    EXPECT_EQ(losses, 0);
    Frames(2, 0.1F);
    EXPECT_EQ(losses, 1);
    EXPECT_TRUE(Stage().PlayerList.empty());
    // Goes well past the 3 seconds after which a win would open its reward.
    Frames(40, 0.1F);
    EXPECT_FALSE(IsClaimOpen());
    EXPECT_EQ(wins, 0);
  }
}

TEST_F(DungeonManagerTest, WithNobodyToFightAUnitKeepsWalkingRight) {
  Start("grouped", SoldierOrderType::TypedGrouping);
  SoldierData walker = Level("grouped").MySoldiers()[0];
  Soldier& unit = Runner().SpawnPlayerSoldier(walker);
  const float start = unit.Position().x;
  // The first enemy comes after a second.
  Frames(9, 0.1F);
  ASSERT_TRUE(Stage().EnemyList.empty());
  EXPECT_GT(unit.Position().x, start + 0.3F);
}

// From its level index 20 on, the boss dungeon widens the splash of a falling stone; other dungeons leave the stone's
// own.
TEST_F(DungeonManagerTest, StonesSplashWiderInTheBossDungeonsLaterLevels) {
  SkillData stone(*GetData<SkillListInfo>().GetSkillInfo(SkillType::Stone), OwnedSkillData(), true, false);
  // Read from the stone's own template, so the test follows the asset if its range changes. The
  // check below makes sure that range differs from 1.5, or the cases could not tell the two apart.
  const float ownRange = Template<StoneSkillBullet>(stone.Effect).Instantiate().ExplosionDistance();
  ASSERT_NE(ownRange, 1.5F);
  const struct {
    int id;
    int level;
    float range;
  } cases[] = {
      {DungeonManager::kBossDungeonId, 20, 1.5F}, {DungeonManager::kBossDungeonId, 19, ownRange}, {1, 25, ownRange}};
  // Levels 19 and 20 sit on either side of the limit, and dungeon 1 at level 25 shows that a high
  // level alone is not enough.
  for (const auto& [id, level, range] : cases) {
    Level("boss-level").Level = level;
    Start("boss-level", SoldierOrderType::Boss, id);
    skills.SetUP({stone});
    skills.Play(SkillType::Stone);
    const Node* found = nullptr;
    // No frame is stepped after Play, so the first stone has to be there at once. Inactive
    // children are passed over, because a stone that is not in play may still hang under the same
    // parent.
    for (const Node& node : Stage().SoldierParent->Children()) {
      if (node.Find<StoneSkillBullet>() && node.IsActiveInTree()) found = &node;
    }
    ASSERT_TRUE(found) << id << " " << level;
    EXPECT_EQ(found->Find<StoneSkillBullet>()->ExplosionDistance(), range) << id << " " << level;
    Runner().ResetStage();
  }
}

TEST(DungeonTables, ALevelOutsideTheTableIsClampedButKeepsTheLevelAskedFor) {
  DungeonLevelsInfo dungeon;
  std::vector<DungeonLevelData> levels(3);
  // The table refers to the elements of this vector, as the address check below shows, so the
  // vector must not grow after this point.
  for (DungeonLevelData& level : levels) dungeon.DungeonLevelDatas.emplace_back(level);
  const struct {
    int asked;
    int entry;
    int level;
  } cases[] = {{1, 1, 1}, {2, 2, 2}, {25, 2, 25}, {-4, 0, 0}};
  // The number asked for is written into the shared entry: 2 and 25 both return the last one,
  // whose Level is first 2 and then 25. A reference kept from an earlier call therefore changes
  // with the next. Below zero, both the entry and the level become 0.
  for (const auto& [asked, entry, level] : cases) {
    const DungeonLevelData& found = dungeon.GetDungeonLevelInfo(asked);
    EXPECT_EQ(&found, &levels[entry]) << asked;
    EXPECT_EQ(found.Level, level) << asked;
  }
}

// The progress is what gets stored for the dungeon, the two flags tell whether the arrows can be
// pressed, and spent is the mark for a dungeon whose levels are all cleared.
struct DungeonSelectCase {
  int progress;
  std::string section;
  bool left;
  bool right;
  bool spent;
};

// Twelve levels: a new player starts at 1-1 with nowhere to go, and one who has cleared all stops at the last.
TEST_F(DungeonManagerTest, TheLevelSelectionOpensOnTheNextLevelAndStopsAtTheLast) {
  const DungeonLevelsInfo& dungeon = Assets::Get().Load<DungeonListInfo>("dungeon-arena/twelve").DungeonLevelsInfos[0];
  DungeonProgressData& progress = GetModel<ModelDungeonProgress>().Data;
  PopUpDungeonSelect& select = *PopUpManager::Instance()->Get<PopUpDungeonSelect>(PopUpKey::DUNGEON_SELECT);
  PopUpManager::Instance()->Open(PopUpKey::DUNGEON_SELECT);
  Frames();
  // A section holds ten levels, so progress 10 opens 2-1. Progress 12 and 40 lie past the last of
  // the twelve levels and stop at 2-2. The arrow to the right stays off in each case, as the
  // selection already stands on the furthest level open to the player.
  const DungeonSelectCase cases[] = {{0, "1-1", false, false, false},
                                     {12, "2-2", true, false, true},
                                     {40, "2-2", true, false, true},
                                     {10, "2-1", true, false, false}};
  for (const DungeonSelectCase& c : cases) {
    progress.SetProgress(2, c.progress);
    select.SetData(2, dungeon, progress);
    EXPECT_EQ(At<Label>("DUNGEON_SELECT/level/section").Text(), c.section) << c.progress;
    EXPECT_EQ(At<Button>("DUNGEON_SELECT/previous").Interactable(), c.left) << c.progress;
    EXPECT_EQ(At<Button>("DUNGEON_SELECT/next").Interactable(), c.right) << c.progress;
    // Levels of this dungeon cannot be replayed, which is only marked.
    EXPECT_EQ(At("DUNGEON_SELECT/spent").IsActiveInTree(), c.spent) << c.progress;
  }
  // Starts from 2-1, where the last case left the selection, so moving that case would break this
  // check. Going back crosses into the section before.
  At<Button>("DUNGEON_SELECT/previous").OnClick.Raise();
  EXPECT_EQ(At<Label>("DUNGEON_SELECT/level/section").Text(), "1-10");
}

TEST_F(DungeonManagerTest, TilesOpenByTheStoryAndThenTheRank) {
  GameConstant::Get().NeedStoryToUnlockDungeon2 = 7;
  GameConstant::Get().NeedRankToUnlockDungeon2 = 1;
  GameConstant::Get().NeedStoryToUnlockDungeon3 = 7;
  GameConstant::Get().NeedRankToUnlockDungeon3 = 3;
  // At exactly the needed story the rank decides: tile 2 at story 7 is closed with rank 2 and open
  // with rank 3. Past that story the rank no longer counts, so story 8 opens it with rank 1. Tile
  // 0 is open from the start, and tile 4 stays closed even at 99.
  const struct {
    int tile;
    int story;
    int rank;
    bool unlocked;
  } cases[] = {{0, 1, 1, true},  {1, 7, 1, true}, {1, 6, 9, false}, {1, 8, 1, true},
               {2, 7, 2, false}, {2, 7, 3, true}, {2, 8, 1, true},  {4, 99, 99, false}};
  for (const auto& [tile, story, rank, unlocked] : cases) {
    // Both models count from zero, while the constants and the lock texts count from one.
    GetModel<ModelLevelOfStage>().Data.Timeline = story - 1;
    GetModel<ModelPlayerDeck>().Data.SoldierGrade = rank - 1;
    EXPECT_EQ(ScreenDungeon::IsUnlocked(tile), unlocked) << tile << " " << story << " " << rank;
  }
  // A needed rank of 1 is left out of the text, since every player has it.
  EXPECT_EQ(ScreenDungeon::GetLockText(1), "Story 7");
  EXPECT_EQ(ScreenDungeon::GetLockText(2), "Story 7,Rank 3");
  EXPECT_EQ(ScreenDungeon::GetLockText(0), "");
}

TEST(EquipmentDrops, TheBossDungeonsLaterLevelsDrawFromBetterPools) {
  // The first pool serves levels 0 to 8, the second just level 9, the third 10 to 19 and the last
  // everything from 20 on. The cases take both sides of each of these limits.
  const std::pair<int, int> cases[] = {{0, 0}, {8, 0}, {9, 1}, {10, 2}, {19, 2}, {20, 3}, {25, 3}};
  for (const auto& [level, pool] : cases) EXPECT_EQ(EquipmentPoolOfLevel(level), pool) << level;
}

}  // namespace
}  // namespace vesk
