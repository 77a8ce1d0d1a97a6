// What the play driver takes a player to see: a text where its lines are, and nothing that lies under a picture or
// outside its list.
#include <gmock/gmock.h>

#include "tools/playtest/CommandTable.h"
#include "tools/support/Checkout.h"
#include "tools/support/TempFolder.h"

namespace vesk {
namespace {

// Nodes that share a place are drawn in order, so the later one covers the earlier. `card` covers
// the whole box of `covered`, while `corner` starts at x = 250 and takes only the right end of
// `peeking`, which spans 100 to 300. `haze` has an alpha of 80 in hexadecimal, about half, so
// `faint` shows through. The list is 220 high and its items 100 each: the third begins at 200, and
// its centred line falls below the edge.
constexpr std::string_view kScene = R"(
  <scene><node name="screen"><Canvas/>
    <node name="header" anchor="stretch-top" size="0 100">
      <node name="title" anchor="stretch"><Label text="Title" size="40"/></node>
      <node name="note" anchor="stretch"><Label text="Note" size="40" align="left"/></node>
    </node>
    <node name="covered" at="-300 400" size="200 60"><Label text="Covered"/></node>
    <node name="card" at="-300 400" size="240 100"><Image/></node>
    <node name="peeking" at="200 400" size="200 60"><Label text="Peeking"/></node>
    <node name="corner" at="300 400" size="100 100"><Image/></node>
    <node name="faint" at="-300 200" size="200 60"><Label text="Faint"/></node>
    <node name="haze" at="-300 200" size="240 100"><Image color="#ffffff80"/></node>
    <node name="button" at="200 200" size="200 100"><Button/><Image/>
      <node name="face" anchor="stretch"><Image/></node>
    </node>
    <!-- The third item's box reaches into the list, but its line does not. -->
    <node name="list" at="0 -300" size="400 220"><ScrollList content="./content"/>
      <node name="content" anchor="stretch-top">
        <Column align="top" stretch="true" fit="height"/>
        <node name="item" size="400 100"><Label text="First"/></node>
        <node name="item" size="400 100"><Label text="Second"/></node>
        <node name="item" size="400 100"><Label text="Third"/></node>
      </node>
    </node>
  </node></scene>)";

class SightTest : public testing::Test {
 protected:
  // Runs while the fixture is still being built, so it may use `content` but neither `session` nor
  // `commands`.
  LaunchOptions WriteScene() const {
    content.Write("scenes/Sight.xml", kScene);
    return {.contentFolders = {content.Path(), CheckoutPath("content")}, .firstScene = "Sight"};
  }

  // The order of these three members matters: `WriteScene` writes into `content` to make the
  // options of `session`, and `commands` keeps a reference to `session`.
  TempFolder content;
  PlaySession session{WriteScene()};
  CommandTable commands{session};
};

// Rects are x, y, width and height in pixels of a window 540 wide. A rect of the box would be 540
// wide, so a width under 100 shows that the line was measured.
TEST_F(SightTest, TellsWhereATextsLinesLieRatherThanItsBox) {
  std::map<std::string, Answer> rects;
  const Answer answer = commands.Run("ui");
  for (const Answer& node : answer["nodes"]) rects[node["path"].get<std::string>()] = node["rect"];
  // Both boxes span the header; the centred title lies in the middle of it, and the note at its left.
  const Answer& title = rects["screen/header/title"];
  // This lookup may add to the map, but a `std::map` keeps earlier references valid, so `title`
  // still holds.
  const Answer& note = rects["screen/header/note"];
  EXPECT_LT(title[2].get<int>(), 100) << title;
  // Halving a whole number may lose half a pixel, hence the tolerance of 1 around the middle at
  // 270.
  EXPECT_NEAR(title[0].get<int>() + title[2].get<int>() / 2, 270, 1) << title;
  EXPECT_EQ(note[0], 0) << note;
  EXPECT_LT(note[2].get<int>(), 100) << note;
}

TEST_F(SightTest, WhatLiesUnderAPictureOrOutsideItsListIsHidden) {
  // Each line with the exact error it must give; an empty one means that the command succeeds. The
  // remarks after `#` are dropped before the command sees them.
  const std::pair<const char*, const char*> cases[] = {
      {"expect covered", "'covered' is not visible"},
      {"absent covered", ""},
      {"expect peeking Peeking", ""},
      {"expect faint Faint  # what shows through is seen", ""},
      {"tap button  # a button's own face is part of it", ""},
      {"expect list/item[0] First", ""},
      {"expect list/item[1] Second", ""},
      {"absent list/item[2]", ""},
  };
  for (const auto& [line, error] : cases) EXPECT_EQ(commands.Run(line).value("error", ""), error) << line;

  // `ui` must leave out the same hidden nodes. It gives whole paths, in which the items carry
  // numbers because they share a name.
  std::vector<std::string> listed;
  const Answer answer = commands.Run("ui");
  for (const Answer& node : answer["nodes"]) listed.push_back(node["path"].get<std::string>());
  EXPECT_THAT(listed, testing::Not(testing::Contains("screen/covered")));
  EXPECT_THAT(listed, testing::Not(testing::Contains("screen/list/content/item[2]")));
}

}  // namespace
}  // namespace vesk
