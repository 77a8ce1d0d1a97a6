/*
 * Casts single skills on the arena stage and checks what they do to the units, the energy and the
 * field. The fixture starts the battle in its constructor, so a test only places units and calls
 * Cast, which equips one skill with a chosen value and plays it. Effects with a duration then need
 * Wait or Frames before they can be read. Exact results rest on dummies, which stand still and
 * deal no damage, so what changes comes from the skill.
 */
#include "engine/ui/Label.h"
#include "framework/Architecture/MasterData.h"
#include "game/Scripts/Battle/Attacks/HighreturnEffect.h"
#include "game/Scripts/Battle/Attacks/StoneSkillBullet.h"
#include "game/Scripts/MasterDatas/Skills/SkillListInfo.h"
#include "game/Scripts/Models/Collection/ModelOwnedHero.h"
#include "game/Scripts/Models/Collection/ModelOwnedSkills.h"
#include "tests/game/battle/ArenaTest.h"

namespace vesk {
namespace {

using testing::ElementsAre;

/// The first soldier deals 2, which the battle's rate makes 10.
class SkillCasterTest : public ArenaTest {
 protected:
  SkillCasterTest() {
    BattleModeConfig config(ModeBattle::Classic);
    config.DamageRate = 5;
    // Twice, as a second battle must not make a skill act twice.
    Start(0, config);
    Start(0, config);
  }

  // The skill is a copy of the table's entry with its value replaced, so expected numbers do not
  // depend on the table's balance. Each call replaces the equipped skills, yet what an earlier
  // cast began can still be in effect.
  void Cast(SkillType type, float value) {
    SkillData skill(*GetData<SkillListInfo>().GetSkillInfo(type), OwnedSkillData(), true, false);
    skill.Value = value;
    skills.SetUP({skill});
    skills.Play(type);
  }

  // Looks at active children only, so spent effects that are kept for reuse are not counted.
  template <class T>
  static std::vector<T*> OnField() {
    std::vector<T*> found;
    for (const Node& node : Stage().SoldierParent->Children()) {
      if (node.IsActiveInTree() && node.Find<T>()) found.push_back(node.Find<T>());
    }
    return found;
  }

  static std::size_t PartsOf(const Soldier& unit) { return unit.Figure().ChildCount(); }
};

TEST_F(SkillCasterTest, TheIceGoesWhenTimeStopEndsAndAlsoWhenAContinueCutsItShort) {
  const Soldier& enemy = Enemy(Kind(kMelee), {1, 0});
  // The ice is an extra part under the unit's figure, so the count before the cast is the measure
  // for both its coming and its going.
  const std::size_t bare = PartsOf(enemy);

  Cast(SkillType::TimeStop, 1);
  Wait(0.9);
  EXPECT_EQ(enemy.Position().x, 1);
  EXPECT_EQ(PartsOf(enemy), bare + 1);
  Wait(0.3);
  EXPECT_LT(enemy.Position().x, 1);
  EXPECT_EQ(PartsOf(enemy), bare);

  Cast(SkillType::TimeStop, 10);
  // The stop would last ten seconds, but the battle is paused, the skills are replaced and the
  // battle goes on. The ice has to go although its time has not run out.
  Runner().Pause();
  skills.SetUP({});
  Runner().Revive();
  Frames();
  EXPECT_EQ(PartsOf(enemy), bare);
}

TEST_F(SkillCasterTest, ShockAndPushStrikeEveryEnemyWithTheirValueSquared) {
  for (const SkillType type : {SkillType::ElectricShock, SkillType::OnePush}) {
    const Soldier& near = Enemy(Dummy(), {-1, 0});
    const Soldier& far = Enemy(Dummy(), {1.5F, 0});
    const Soldier& ally = Ally(Dummy(), {0, 0});
    const double unharmed = ally.HP();
    Cast(type, 1.5F);
    // The square of 1.5 is 2.25, times the damage of 10 makes 22.5, and 100 points become 77.5.
    // Both enemies lose the same, wherever they stand.
    EXPECT_THAT((std::array{near.HP(), far.HP(), ally.HP()}), ElementsAre(77.5, 77.5, unharmed));
  }
}

TEST_F(SkillCasterTest, ThePushOfASkillOrAContinueSparesABossAndStopsAtTheEnemyCastle) {
  const Soldier& near = Enemy(Dummy(), {-1.9F, 0});
  const Soldier& far = Enemy(Dummy(), {1.5F, 0});
  Soldier& boss = Enemy(Dummy(), {0, 0});
  boss.IsBoss = true;

  Cast(SkillType::OnePush, 1);
  Wait(1);
  // Dummies do not walk, so the whole way is the push: 2 units, from -1.9 to 0.1. The far one
  // would reach 3.5 but is held at about 2.25 by the castle.
  EXPECT_NEAR(near.Position().x, 0.1F, 0.01F);
  EXPECT_NEAR(far.Position().x, 2.25F, 0.05F);
  EXPECT_EQ(boss.Position().x, 0);

  Runner().Pause();
  Runner().Revive();
  Wait(1);
  EXPECT_NEAR(near.Position().x, 2.1F, 0.02F);
}

TEST_F(SkillCasterTest, AugmentationStaysWithThoseWhoWereOnTheField) {
  const Soldier& early = Ally(Kind(kMelee), {-1, 0});
  Cast(SkillType::Augmentation, 0.5F);
  const Soldier& late = Ally(Kind(kMelee), {-1, 0});
  Wait(1);
  // The value 0.5 raises the damage of 10 by half. The later unit spawns while the skill is in
  // effect and still keeps its 10.
  EXPECT_EQ(early.GetDamage(), 15);
  EXPECT_EQ(late.GetDamage(), 10);
}

TEST_F(SkillCasterTest, DecoysRunAheadUnarmedAndOnlyTheFirstTakesAnEnlargement) {
  Cast(SkillType::Enlargement, 1);
  Cast(SkillType::Lure, 3);
  Wait(1);

  const SoldierList& decoys = Stage().PlayerList;
  ASSERT_EQ(decoys.size(), 3U);
  // An enlargement of 1 doubles the hit points from 33 to 66 and is used up by the first decoy.
  EXPECT_NEAR(decoys[0]->HP(), 66, 0.001);
  EXPECT_NEAR(decoys[1]->HP(), 33, 0.001);
  EXPECT_EQ(decoys[2]->GetDamage(), 0);
  EXPECT_NEAR(decoys[2]->Position().x - Stage().SpawnerL->WorldPosition().x, 1, 0.05F);
}

TEST_F(SkillCasterTest, HighreturnRefundsTheDecksLivingSoldiersButNoHeroOrDecoy) {
  Ally(Kind(kMelee), {-1, 0});
  Ally(Kind(kHeavy), {-1, 0});
  Ally(Kind(kRanged), {-1, 0}).Die();
  Runner().SpawnHero(*GetModel<ModelOwnedHero>().Data.GetSelectedHeroFirst(), 0, 0, 0, 0);
  Cast(SkillType::Lure, 1);
  // Read right before the cast with no step between, so the normal charging cannot blur the
  // refund.
  const int energy = Energy().Count();

  Cast(SkillType::Highreturn, 0.5F);
  // The first soldier cost 3, so half is 1.5, which its text cuts to 1. The total of 5 is more
  // than the 1 and 3 shown, so the cut fractions still count.
  EXPECT_EQ(Energy().Count(), energy + 5);
  EXPECT_EQ(OnField<Soldier>().size(), 4U);
  std::vector<std::string> shown;
  for (const HighreturnEffect* effect : OnField<HighreturnEffect>()) shown.push_back(effect->Text->Text());
  EXPECT_THAT(shown, ElementsAre("1", "3"));
}

TEST_F(SkillCasterTest, TwentyStonesFallAndHarmOnlyTheEnemy) {
  // With a million points the enemy castle outlasts the stones. If it broke, the fixture's
  // listener would win the battle before they had all fallen.
  Stage().CastleR->HP().SetUP(1e6, true, true, nullptr);
  const Soldier& enemy = Enemy(Dummy(), {0, 0});
  const Soldier& ally = Ally(Dummy(), {0, 0});
  const double unharmed = ally.HP();

  Cast(SkillType::Stone, 0.25F);
  int stones = 0;
  for (int frame = 0; frame < 9 * 60; ++frame) {
    for (StoneSkillBullet* stone : OnField<StoneSkillBullet>()) {
      if (stone->GetNode().Name() == "counted") continue;
      stone->GetNode().SetName("counted");
      // Stones land in different places, so each gets a range wide enough to reach the enemy. The
      // damage is then exact: 20 stones of 0.25 * 10 take 50 points. The new name keeps a stone
      // from being counted again in the next step.
      stone->SetRange(5);
      ++stones;
    }
    Frames();
  }
  EXPECT_EQ(stones, 20);
  EXPECT_EQ(enemy.HP(), 100 - 20 * 2.5);
  EXPECT_EQ(ally.HP(), unharmed);
}

TEST_F(SkillCasterTest, StonesHoldWithTheBattleAndNoneIsLeftInTheSkyAtItsEnd) {
  Cast(SkillType::Stone, 1);
  const Node& first = OnField<StoneSkillBullet>().at(0)->GetNode();
  const Vec2 start = first.WorldPosition();
  // Set on the runner and not on the stone, so the stone has to follow the battle's own halt and
  // stay exactly where it is.
  Runner().isPlayStop = true;
  Wait(0.2);
  EXPECT_EQ(first.WorldPosition(), start);

  Runner().Retire();
  // Longer than the 0.6 seconds a retire needs to finish, by which time the stones still due or
  // falling have to be gone.
  Wait(1);
  EXPECT_TRUE(OnField<StoneSkillBullet>().empty());
}

}  // namespace
}  // namespace vesk
