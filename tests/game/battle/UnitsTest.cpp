/*
 * Runs soldiers, bullets and a boss in a live arena and checks targeting, movement, the timing of
 * blows, splash damage, animation and the feedback of a hit. Tests place units with Enemy and
 * Ally, let time pass with Frames or Wait, then read hit points, positions and animator states.
 * Target searches are compared with a plain scan over the same units. Many expectations are exact
 * times and amounts, so a change to speeds, ranges or damage shows up here.
 */
#include <cstdint>

#include "engine/motion/Animator.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Scripts/Battle/Attacks/Bullet.h"
#include "game/Scripts/Battle/Runner/TargetFinder.h"
#include "game/Scripts/Battle/Teams.h"
#include "game/Scripts/Battle/Units/HPBar.h"
#include "game/Scripts/MasterDatas/Dungeons/BossInfo.h"
#include "game/Scripts/Models/Player/ModelSpeedUpState.h"
#include "tests/game/battle/ArenaTest.h"

namespace vesk {
namespace {

class UnitsTest : public ArenaTest {
 protected:
  UnitsTest() { Start(); }

  static Animator& PuppetOf(const Soldier& unit) { return *unit.Figure().FindBelow<Animator>(); }

  static Bullet& Shoot(std::string_view bullet, Vec2 from, HasHP& target, double damage) {
    Bullet& shot = Stage().Place(Template<Bullet>(bullet), from);
    // Shots fired through this helper belong to the player's team, so their targets are placed as
    // enemies.
    shot.GetNode().SetTag(kPlayerTeam);
    shot.SetUP(damage, target);
    return shot;
  }

  /// The nearest target the slow way, by looking at every unit: what the sorted search must always agree with.
  static HasHP* NearestByScan(const std::vector<Soldier*>& units, Vec2 from) {
    // The castle is the first answer and a unit must be strictly nearer to replace it. So the
    // castle wins a tie with a unit, and of equally distant units the earliest in the list stays.
    // Squared distances sort the same way as distances and need no root.
    HasHP* nearest = &Stage().CastleR->HP();
    float least = (Stage().CastleR->GetNode().WorldPosition() - from).SquaredLength();
    for (Soldier* unit : units) {
      const float squared = (unit->Position() - from).SquaredLength();
      if (unit->GetHasHP().IsAlive() && squared < least) {
        least = squared;
        nearest = &unit->GetHasHP();
      }
    }
    return nearest;
  }
};

TEST_F(UnitsTest, TheNearestLivingUnitIsTheTargetAndTheCastleWinsATie) {
  Soldier& first = Enemy(Dummy(), {1, 0.5F});
  Soldier& second = Enemy(Dummy(), {1, -0.5F});
  const auto targetFrom = [](Vec2 position) {
    return TargetFinder(Stage().EnemyList, Stage().CastleR.Get()).GetNearestTarget(position);
  };
  // Both units are at a squared distance of 1.25, so the one listed first wins.
  EXPECT_EQ(targetFrom({0, 0}), &first.GetHasHP());

  // The finder answers for where the units stood when it was made, even if the last target has moved up close since.
  {
    const TargetFinder finder(Stage().EnemyList, Stage().CastleR.Get());
    second.GetNode().SetWorldPosition({0, 0.1F});
    EXPECT_EQ(finder.GetNearestTarget({0, 0}, &second.GetHasHP()), &first.GetHasHP());
    // Back to its old place, so that in the next search it is the death of the first unit, not a
    // shorter distance, that makes this one the target.
    second.GetNode().SetWorldPosition({1, -0.5F});
  }
  first.TakeDamage(1000);
  EXPECT_EQ(targetFrom({0, 0}), &second.GetHasHP());
  second.GetNode().SetWorldPosition(Stage().CastleR->GetNode().WorldPosition());
  EXPECT_EQ(targetFrom({0, 0}), &Stage().CastleR->HP());
}

/// The targets are searched slab by slab along the lane. Ties abound on a lattice: each must still go to the earliest
/// of the list, on whichever side of the asker and in whichever slab it stands, wherever the search began, and no
/// nearer unit may be missed beyond a farther one.
TEST_F(UnitsTest, TheNearestTargetIsFoundAsAScanOfTheWholeListWouldFindIt) {
  constexpr int kColumns = 7;
  constexpr int kRows = 3;
  std::vector<Soldier*> units;
  for (int i = 0; i < kColumns * kRows * 2; ++i) {
    // Out of order along the lane, and each place taken twice.
    const int place = (i * 11) % (kColumns * kRows);
    // Columns set x from -0.6 to 0.6 and rows set y from -0.2 to 0.2. As 11 and 21 share no
    // factor, 21 steps visit each place once: i = 0, 1, 2 give places 0, 11, 1, and i = 21 is back
    // at 0.
    const Vec2 at{-0.6F + 0.2F * static_cast<float>(place % kColumns),
                  -0.2F + 0.2F * static_cast<float>(place / kColumns)};
    units.push_back(&Enemy(Dummy(), at));
  }
  // Each of the fallen has a living twin on its spot. Unit 3 stands on place 12, and so does unit
  // 24, which must now answer in its stead.
  for (const int fallen : {3, 8, 20}) units[fallen]->TakeDamage(1000);
  const TargetFinder finder(Stage().EnemyList, Stage().CastleR.Get());
  // The asking points reach beyond the lattice on all sides, and y of -0.1 and 0.1 falls midway
  // between rows, where distances are equal or nearly so.
  for (float x = -0.9F; x <= 0.9F; x += 0.05F) {
    for (const float y : {-0.3F, -0.1F, 0.0F, 0.1F, 0.25F}) {
      HasHP* const nearest = NearestByScan(units, {x, y});
      EXPECT_EQ(finder.GetNearestTarget({x, y}), nearest) << x << ' ' << y;
      // The last target is a hint, and the answer must be the same whichever unit it names, the
      // three fallen included.
      for (const Soldier* last : units) {
        EXPECT_EQ(finder.GetNearestTarget({x, y}, &last->GetHasHP()), nearest) << x << ' ' << y;
      }
    }
  }
}

// The search passes over whole cells of a grid: one that gives up a ring too early, or misses the cells at its edges,
// answers with a farther unit or with the castle. Each crowd is asked from inside, from its edges and from far off.
TEST_F(UnitsTest, TheNearestTargetIsFoundAsAScanWouldFindItInCrowdsOfAnyShape) {
  // A crowd is laid out twice, first back to front and then in order, so place must give the same
  // spot whenever it is asked for the same index.
  struct Crowd {
    const char* name;
    int count;
    Vec2 (*place)(int i);
  };
  const auto scatter = [](int i) {
    // Deterministic, and thick enough that many share a cell.
    const auto hash = static_cast<std::uint32_t>(i) * 2654435761U;
    // The last three decimal digits of the hash set x in steps of 0.003, and the three before them
    // set y in steps of 0.0008.
    return Vec2{-1.5F + 3.0F * static_cast<float>(hash % 1000) / 1000,
                -0.4F + 0.8F * static_cast<float>(hash / 1000 % 1000) / 1000};
  };
  // The plus before a lambda turns it into the plain function pointer that place holds, which
  // works because none of them captures anything.
  const Crowd crowds[] = {
      {"scattered over the lane", 90, +scatter},
      {"a few far apart", 15,
       +[](int i) {
         const auto hash = static_cast<std::uint32_t>(i + 7) * 2246822519U;
         return Vec2{-3.0F + 6.0F * static_cast<float>(hash % 997) / 997,
                     -1.0F + 2.0F * static_cast<float>(hash / 997 % 991) / 991};
       }},
      {"all on one spot", 12,
       +[](int) {
         return Vec2{0.3F, 0.1F};
       }},
      {"in a row along the lane", 30,
       +[](int i) {
         return Vec2{-1.5F + 0.1F * static_cast<float>(i), 0.05F};
       }},
      {"in a file across the lane", 20,
       +[](int i) {
         return Vec2{0.5F, -0.5F + 0.05F * static_cast<float>(i)};
       }},
      {"two bands far apart", 40,
       +[](int i) {
         return Vec2{(i % 2 ? 2.0F : -2.0F) + 0.01F * static_cast<float>(i), 0.02F * static_cast<float>(i % 7)};
       }},
      {"knots with empty ground between", 45,
       +[](int i) {
         // Nine knots stand 3 apart in x and 1 apart in y, and the small terms in i keep the
         // members of a knot off one another. Units 4 and 13 both belong to knot 4, at (0.04,
         // 0.02) and (0.13, 0.065).
         const int knot = i % 9;
         return Vec2{-3.0F + 3.0F * static_cast<float>(knot % 3) + 0.01F * static_cast<float>(i),
                     -1.0F + static_cast<float>(knot / 3) + 0.005F * static_cast<float>(i)};
       }},
      {"a front piled up across the lane", 400,
       +[](int i) {
         const auto hash = static_cast<std::uint32_t>(i) * 2654435761U;
         return Vec2{0.2F + 0.15F * static_cast<float>(hash % 1000) / 1000,
                     -0.4F + 0.8F * static_cast<float>(hash / 1000 % 1000) / 1000};
       }},
      {"a lone unit", 1,
       +[](int) {
         return Vec2{-0.7F, 0.2F};
       }},
  };
  for (const Crowd& crowd : crowds) {
    // The scan looks at this crowd's units alone, so the list given to the finder must hold none
    // of the crowd before.
    Stage().EnemyList.clear();
    std::vector<Soldier*> units;
    for (int i = 0; i < crowd.count; ++i) units.push_back(&Enemy(Dummy(), crowd.place(crowd.count - 1 - i)));
    // A search begins from the order along the lane in which the last one left the units: it must not be misled by
    // one made before they all changed places.
    TargetFinder(Stage().EnemyList, Stage().CastleR.Get());
    for (int i = 0; i < crowd.count; ++i) units[i]->GetNode().SetWorldPosition(crowd.place(i));
    // The condition keeps the index in range for the lone unit, which also has to stay alive to be
    // found.
    if (crowd.count > 3) units[2]->TakeDamage(1000);
    const TargetFinder finder(Stage().EnemyList, Stage().CastleR.Get());
    // The target of the frame before may be anyone, the fallen and those of no list too: it must never change the
    // answer, only where the search begins.
    std::vector<const HasHP*> lastTargets{nullptr, &Stage().CastleR->HP()};
    for (const Soldier* unit : units) lastTargets.push_back(&unit->GetHasHP());
    std::size_t asked = 0;
    for (float x = -4.0F; x <= 4.0F; x += 0.13F) {
      for (float y = -2.0F; y <= 2.0F; y += 0.09F) {
        // The hints take turns, because trying all of them at each point would be slow: the
        // largest crowd has 402. The grid has about 2,790 points, so each hint still gets used.
        const HasHP* lastTarget = lastTargets[asked++ % lastTargets.size()];
        EXPECT_EQ(finder.GetNearestTarget({x, y}, lastTarget), NearestByScan(units, {x, y}))
            << crowd.name << " from " << x << ' ' << y;
      }
    }
    for (Soldier* unit : units) unit->GetNode().Destroy();
  }
}

TEST_F(UnitsTest, UnitsFanOutOnTheirOwnHalfAndCloseInBeyondIt) {
  // drift is the sign of the expected movement in y: 1 is up, -1 is down and 0 is straight ahead.
  const struct {
    Vec2 from;
    int drift;
  } cases[] = {{{-1.5F, 0.1F}, 1}, {{-1.5F, 0}, -1}, {{-1.5F, 0.45F}, 0}, {{-1.5F, -0.45F}, 0}, {{0.1F, 0.3F}, -1}};
  for (const auto& [from, drift] : cases) {
    const Soldier& unit = Ally(Kind(kMelee), from);
    Frames(6);
    const Vec2 way = unit.Position() - from;
    // The distance covered is the same on a slanted way as on a straight one, so drifting must not
    // make a unit faster.
    EXPECT_NEAR(way.Length(), 0.05, 1e-4);
    EXPECT_EQ((way.y > 0) - (way.y < 0), drift) << from.x << ' ' << from.y;
  }
}

TEST_F(UnitsTest, AFastUnitHaltsJustInsideItsRangeAndStrikesOnTheBeat) {
  SoldierData sprinter = Kind(kMelee);
  sprinter.MoveSpeed = 600;
  const Soldier& unit = Ally(sprinter, {0, 0});
  const Soldier& target = Enemy(Dummy(), {1, 0});
  Frames(2);
  // The unit stops 0.4 short of its target, however far its speed could have carried it in those
  // frames.
  EXPECT_FLOAT_EQ(unit.Position().x, 0.6F);
  EXPECT_TRUE(target.IsLeft());

  // The first blow falls between 0.35 and 0.45 seconds after the halt was checked, and the second
  // has fallen by 1.5. Each takes 2.
  Wait(0.35);
  EXPECT_EQ(target.HP(), 100);
  Wait(0.1);
  EXPECT_EQ(target.HP(), 98);
  Wait(1.05);
  EXPECT_EQ(target.HP(), 96);
}

TEST_F(UnitsTest, TheSpeedUpShortensASwingAndIsSpentByPlainTime) {
  SpeedUpStateData& speedUp = GetModel<ModelSpeedUpState>().Data;
  speedUp.SetLimited(10);
  Ally(Kind(kMelee), {0, 0});
  const Soldier& target = Enemy(Dummy(), {0.3F, 0});
  // In 0.3 seconds of plain time the battle advances by 0.3 × 1.5 = 0.45, enough for the first
  // blow to land. The bonus itself loses just the plain 0.3, from 10 to 9.7.
  Wait(0.3);
  EXPECT_EQ(target.HP(), 98);
  EXPECT_NEAR(Runner().PlayTime(), 0.45, 1e-4);
  EXPECT_NEAR(speedUp.LeftTime, 9.7, 1e-4);
}

TEST_F(UnitsTest, OnlyAMeleeBlowCanBeCritical) {
  for (const auto& [kind, hpLeft] : {std::pair{kMelee, 90}, {kRanged, 98}}) {
    SoldierData lucky = Kind(kind);
    // With a rate of 1 chance plays no part: the melee blow takes 10 instead of 2, while the
    // ranged hit stays at 2.
    lucky.CriticalRate = 1;
    Soldier& unit = Ally(lucky, {0, 0});
    Soldier& target = Enemy(Dummy(), {0.4F, 0});
    Wait(0.8);
    EXPECT_EQ(target.HP(), hpLeft);
    // Both leave before the next round, so that the ranged unit faces a fresh target and has no
    // help.
    unit.Delete();
    target.Delete();
  }
}

TEST_F(UnitsTest, ABulletWhoseTargetWasDestroyedFliesOnAndSplashesWhereItWasLastSeen) {
  Ally(Kind(kMelee), {0, 0});
  Soldier& target = Enemy(Dummy(), {0.3F, 0});
  const Soldier& bystander = Enemy(Dummy(), {0.35F, 0});
  // A Ref can be asked later whether the shot still exists; a plain reference would dangle once
  // the bullet is gone.
  const Ref<Bullet> firepot = Shoot("bullets/firepot", {-1, 0}, target.GetHasHP(), 5);
  Frames(5);
  target.GetNode().Destroy();
  Wait(0.8);
  // The splash is half of the 5 damage, so the bystander drops to 97.5. That leaves no room for a
  // blow of 2: the swing begun at the destroyed unit must not land on its neighbour.
  EXPECT_EQ(bystander.HP(), 97.5);
  EXPECT_FALSE(firepot);
}

TEST_F(UnitsTest, AFrameOfNoTimeAndAShotFromNoDistanceSpoilNothing) {
  const Soldier& unit = Ally(Kind(kMelee), {0, 0});
  Soldier& target = Enemy(Dummy(), {0.3F, 0});
  // Frames of zero length would turn a speed worked out as distance over time into 0 / 0, and the
  // animator would keep that value.
  Frames(2, 0);
  // Fired from the target's own position, the arrow has no direction, and scaling a zero vector to
  // unit length would give NaN.
  Bullet& arrow = Shoot("bullets/arrow", target.Position(), target.GetHasHP(), 5);
  Frames();
  EXPECT_TRUE(std::isfinite(arrow.GetNode().WorldPosition().y));
  EXPECT_EQ(PuppetOf(unit).Speed(), 1);
  Wait(0.5);
  // The arrow takes 5 and one blow of the soldier takes 2.
  EXPECT_EQ(target.HP(), 93);
}

TEST_F(UnitsTest, ASplashSparesItsTargetAndItsOwnSide) {
  Soldier& target = Enemy(Dummy(), {1, 0});
  const Soldier& neighbour = Enemy(Dummy(), {1.05F, 0.05F});
  const Soldier& distant = Enemy(Dummy(), {1.6F, 0});
  const Soldier& ally = Ally(Dummy(), {1, 0.05F});
  // Read before the shot, so that the check does not depend on how many hit points an ally starts
  // with.
  const double allyHP = ally.HP();
  Shoot("bullets/firepot", {0, 0}, target.GetHasHP(), 10);
  Wait(1);
  EXPECT_EQ(target.HP(), 90);
  // The neighbour, about 0.07 from the burst, takes half of the 10. The unit 0.6 away takes
  // nothing.
  EXPECT_EQ(neighbour.HP(), 95);
  EXPECT_EQ(distant.HP(), 100);
  EXPECT_EQ(ally.HP(), allyHP);

  // This enemy stands far to the left, on the player's side of the lane. The left castle is the
  // player's own and keeps its 20 hit points.
  Shoot("bullets/firepot", {0, 0}, Enemy(Dummy(), {-2.25F, -0.1F}).GetHasHP(), 10);
  Wait(1.5);
  EXPECT_EQ(Stage().CastleL->HP().HP(), 20);
}

TEST_F(UnitsTest, ABossStrikesTwiceThenHitsTheAreaAndLiesWhereItFalls) {
  // The path in animator names the child node below, so the two must be changed together.
  WriteContent("templates/boss.xml", R"(
    <template>
      <node template="units/unit">
        <AttackMulti animator="./puppet" animationKeys="Attack"/>
        <node name="puppet" template="puppets/heroes/borga"><CanvasGroup/></node>
      </node>
    </template>)");
  Soldier& boss = Stage().Place(Template<Soldier>("boss"), {0.5F, 0});
  boss.SetUPAsBoss({.HP = 50, ._attackDatas = {{4, 1, 0.2F, 0.2F}, {20, 1, 0.2F, 5}}}, 0, kEnemyTeam, false, nullptr,
                   nullptr);
  // The boss is placed by hand and not through Enemy, so the test has to enter it in the list in
  // which targets are sought.
  Stage().EnemyList.emplace_back(boss);
  const Soldier& near = Ally(Dummy(), {0.2F, 0});
  const Soldier& behind = Ally(Dummy(), {-0.2F, 0});
  const double fullHP = near.HP();
  Wait(2);
  // Two blows of 4 and an area hit of 10 make 18 for the nearer unit. The one behind it takes the
  // area hit alone.
  EXPECT_EQ(near.HP(), fullHP - 18);
  EXPECT_EQ(behind.HP(), fullHP - 10);

  boss.TakeDamage(50);
  Frames(2);
  EXPECT_TRUE(boss.IsKilled());
  EXPECT_EQ(PuppetOf(boss).StateName(), "Death");
}

TEST_F(UnitsTest, LegsMoveOnlyWhileTheUnitDoes) {
  const Soldier& unit = Ally(Kind(kMelee), {0, 0});
  Soldier& target = Enemy(Dummy(), {0.3F, 0});
  Wait(0.45);
  EXPECT_EQ(PuppetOf(unit).StateName(), "Attack");
  // The soldier stood within reach of its target and swung on the spot. With the target gone it
  // has to walk on.
  target.Delete();
  Frames(2);
  EXPECT_EQ(PuppetOf(unit).StateName(), "Walk");
  Runner().isPlayStop = true;
  Frames(2);
  EXPECT_EQ(PuppetOf(unit).StateName(), "Idle");
}

TEST_F(UnitsTest, OverlappingBlinksEndInTheBodysOwnColour) {
  Soldier& unit = Enemy(Dummy(), {1, 0});
  const CanvasGroup& body = PuppetOf(unit).GetNode().Get<CanvasGroup>();
  // The second hit comes three frames after the first, while that blink still shows. A blink that
  // returned to whatever colour it found at its start would leave the body tinted for good.
  for (int hit = 0; hit < 2; ++hit) {
    unit.TakeDamage(1);
    Frames(3);
    EXPECT_GT(body.Flash(), 0);
  }
  Wait(0.3);
  EXPECT_EQ(body.Flash(), 0);
  EXPECT_EQ(body.GetColor(), Color());
}

// A unit that has caught up with its last hit stops stepping its bar and blink: the next hit must wake both.
TEST_F(UnitsTest, AUnitAtRestBlinksAgainAndItsDamageBarFollowsAtTheNextHit) {
  Soldier& unit = Enemy(Dummy(), {1, 0});
  const CanvasGroup& body = PuppetOf(unit).GetNode().Get<CanvasGroup>();
  for (const double hp : {90.0, 60.0}) {
    // The damage is worked out from the level wanted: 10 to reach 90, then 30 to reach 60.
    unit.TakeDamage(unit.HP() - hp);
    const HPBar& bar = *unit.GetNode().FindBelow<HPBar>();
    Frames(3);
    EXPECT_GT(body.Flash(), 0) << hp;
    // Shortly after the hit the damage bar still shows more than the real one. A second later it
    // has come down to the same level, hp / 100.
    EXPECT_GT(bar.HpBarDamage->FillAmount(), bar.HpBar->FillAmount()) << hp;
    Wait(1);
    EXPECT_EQ(body.Flash(), 0) << hp;
    EXPECT_FLOAT_EQ(bar.HpBarDamage->FillAmount(), static_cast<float>(hp / 100)) << hp;
  }
}

TEST_F(UnitsTest, UnitsOnOneSpotAreDrawnApartWithTheLowestInFront) {
  for (int i = 0; i < 5; ++i) Enemy(Dummy(), {1, 0});
  Wait(2);
  std::vector<float> heights;
  // The list runs from back to front and each unit has one node named shadow, so the shadows give
  // the order in which the units are drawn.
  for (const DrawItem& item : ListGraphics(View::Current())) {
    const Node& node = item.graphic->GetNode();
    if (node.Name() == "shadow") heights.push_back(node.WorldPosition().y);
  }
  ASSERT_EQ(heights.size(), 5U);
  // Each shadow must lie more than 0.02 below the one drawn before it, which also shows that the
  // units have pushed one another apart.
  for (std::size_t i = 1; i < heights.size(); ++i) EXPECT_LT(heights[i], heights[i - 1] - 0.02F);
}

}  // namespace
}  // namespace vesk
