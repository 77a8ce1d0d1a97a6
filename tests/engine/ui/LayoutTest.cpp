/*
 * Checks layout arithmetic by loading small node trees, running a frame and comparing sizes and
 * centres with values worked out by hand. The first test covers rows, columns and grids one at a
 * time; the second follows a text change up through nested fitted layouts.
 */
#include "engine/ui/Label.h"
#include "tests/support/EngineTest.h"

namespace vesk {
namespace {

using LayoutTest = EngineTest;

// Three children count, since one is hidden and one is ignored. Positions run from the middle of
// the box, y upwards. The first row is 3 * 100 + 2 * 10 = 320 wide, so the last centre is 160 - 50
// = 110. The grid fits two cells of 250 across 600 and needs two rows: 2 * 80 + 20 = 180 high.
TEST_F(LayoutTest, PlacesTheActiveChildren) {
  const struct {
    std::string layout;
    Vec2 size;
    Vec2 lastCentre;
    Vec2 lastSize;
  } cases[] = {
      {"<Row spacing='10'/>", {600, 400}, {110, 0}, {100, 50}},
      {"<Row align='top-left' padding='20 30'/>", {600, 400}, {-30, 145}, {100, 50}},
      {"<Row share='true' stretch='true'/>", {600, 400}, {200, 0}, {200, 400}},
      {"<Column spacing='10' padding='5' fit='both'/>", {110, 180}, {0, -60}, {100, 50}},
      {"<Grid cell='250 80' spacing='20' fit='height'/>", {600, 180}, {-135, -50}, {250, 80}},
  };
  for (const auto& [layout, size, lastCentre, lastSize] : cases) {
    SCOPED_TRACE(layout);
    LoadScene("<node name='box' size='600 400'>" + layout + R"(
                 <node name="first" size="100 50"/>
                 <node name="hidden" size="100 50" active="false"/>
                 <node name="badge" size="100 50"><LayoutItem ignore="true"/></node>
                 <node name="second" size="100 50"/>
                 <node name="last" size="100 50" anchor="top-left"/>
               </node>)");
    Frames();
    EXPECT_EQ(At("box").Size(), size);
    // Adding the centre of the rectangle makes the comparison independent of the pivot.
    EXPECT_EQ(At("last").LocalPosition() + At("last").LocalRect().Centre(), lastCentre);
    EXPECT_EQ(At("last").Size(), lastSize);
  }
}

TEST_F(LayoutTest, ALongerTextGrowsEveryFittedAncestorWithinTheFrame) {
  LoadScene(R"(<node name="panel" size="300 0"><Column fit="height" stretch="true"/>
                 <node name="row"><Row fit="height"/>
                   <node name="icon" size="100 20"/>
                   <node name="text"><Label text="one" size="40" fit="height"/><LayoutItem grow="1"/></node>
                 </node>
               </node>)");
  Frames();
  EXPECT_EQ(At("panel").Size().y, 50);

  // The icon takes 100 of the 300, leaving 200 for the text. The longer text wraps into two lines
  // of 50, and text, row and panel must all reach 100 in the single frame below.
  At<Label>("text").SetText("seven eleven");
  Frames();
  EXPECT_EQ(At("text").Size(), (Vec2{200, 100}));
  EXPECT_EQ(At("panel").Size().y, 100);
}

}  // namespace
}  // namespace vesk
