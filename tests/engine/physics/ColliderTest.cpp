/*
 * Checks which colliders a circle query finds, and in what order. A small scene holds a mirrored
 * and scaled box, a scaled circle and a rotated box, and queries are placed just inside and just
 * outside their edges. The other tests switch nodes off and on to see that the result follows the
 * order of enabling.
 */
#include "engine/physics/Collider.h"

#include "tests/support/EngineTest.h"

namespace vesk {
namespace {

class ColliderTest : public EngineTest {
 protected:
  ColliderTest() {
    LoadScene(R"(
      <node name="castle" at="10 0" scale="0.5" turned="true">
        <Body/>
        <node name="wall" size="4 2"><BoxCollider offset="2 0"/></node>
      </node>
      <node name="unit" scale="2"><CircleCollider radius="0.5" offset="0 1"/></node>
      <node name="beam" at="0 10" rotation="90"><BoxCollider size="6 1"/></node>)");
  }

  // Joins the names in the order found, each followed by a blank, so expected texts end in a blank
  // too.
  static std::string Found(Vec2 centre, float radius) {
    std::string names;
    for (const auto& collider : OverlapCircle(centre, radius)) names += collider->GetNode().Name() + ' ';
    return names;
  }
};

TEST_F(ColliderTest, ShapesFollowTheirNodesScaleTurnAndRotation) {
  struct Query {
    Vec2 centre;
    float radius;
    const char* found;
  };
  // The wall's offset of 2 is halved and mirrored, so it spans 8 to 10 across and half a unit up
  // and down. From (7, 1.5) its nearest corner is 1.41 away, between the radii 1.3 and 1.5. The
  // unit's circle has radius 1 around (0, 2), and touching it at 0.5 counts.
  const Query queries[] = {{{0, 2.9F}, 0, "unit "}, {{0, 0.5F}, 0.4F, ""},      {{0, 0.5F}, 0.5F, "unit "},
                           {{8.1F, 0}, 0, "wall "}, {{10.1F, 0}, 0, ""},        {{7, 1.5F}, 1.3F, ""},
                           {{2, 10}, 1, ""},        {{7, 1.5F}, 1.5F, "wall "}, {{0, 12.9F}, 0, "beam "}};
  for (const auto& [centre, radius, found] : queries)
    EXPECT_EQ(Found(centre, radius), found) << centre.x << ' ' << centre.y;
}

TEST_F(ColliderTest, OnlyWhatIsInPlayIsFoundInTheOrderOfEnabling) {
  EXPECT_EQ(At<Collider>("wall").AttachedBody(), &At<Body>("castle"));
  EXPECT_EQ(At<Collider>("unit").AttachedBody(), nullptr);

  At("castle").SetActive(false);
  At("beam").Destroy();
  EXPECT_EQ(Found({}, 99), "unit ");
  At("castle").SetActive(true);
  // The wall was enabled again after the unit, so it has moved behind it.
  EXPECT_EQ(Found({}, 99), "unit wall ");
}

// A collider that is turned off leaves its entry behind for a while: the entry must neither be found nor outlive the
// collider's next enabling, and sweeping the stale ones out must keep the others in order.
TEST_F(ColliderTest, ACollidersLastEnablingAloneCountsHoweverOftenItIsTurnedOffAndOn) {
  for (int round = 0; round < 5; ++round) {
    At("unit").SetActive(false);
    EXPECT_EQ(Found({}, 99), "wall beam ") << round;
    At("unit").SetActive(true);
    EXPECT_EQ(Found({}, 99), "wall beam unit ") << round;
    At("wall").SetActive(false);
    At("wall").SetActive(true);
    EXPECT_EQ(Found({}, 99), "beam unit wall ") << round;
    // Leaves the order unit, wall, beam, so that the next round starts with the same expectation.
    At("beam").SetActive(false);
    At("beam").SetActive(true);
  }
}

}  // namespace
}  // namespace vesk
