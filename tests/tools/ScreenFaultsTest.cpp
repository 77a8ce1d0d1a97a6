// What `fits` calls wrong with a screen, and what it lets pass, each on a screen of its own. The window is 540 x 960,
// so a pixel is two of the design's units.
#include <gmock/gmock.h>

#include "tools/playtest/CommandTable.h"
#include "tools/support/Checkout.h"
#include "tools/support/TempFolder.h"

namespace vesk {
namespace {

// One screen to try. `fault` is a part of the expected message; the rows of the second test leave
// it out, which makes it null, so that test must not read it.
struct Case {
  const char* what;
  const char* screen;
  const char* fault;
};

// Gives the error that `fits` answers with, or an empty string when it passes. The fragment is
// wrapped in a node called `screen`, which is why each expected path begins with 'screen/'. Every
// call launches a game of its own, so no case can disturb another.
std::string FitsOn(std::string_view screen) {
  TempFolder content;
  // The scene has to be on disk before the session is made, because its constructor launches the
  // game at once.
  content.Write("scenes/Screen.xml",
                "<scene><node name=\"screen\"><Canvas/>" + std::string(screen) + "</node></scene>");
  // Declared after `content`, so the game is gone before its folder is.
  PlaySession session({.contentFolders = {content.Path(), CheckoutPath("content")}, .firstScene = "Screen"});
  CommandTable commands(session);
  // An answer holds "error" only when the command failed, so the default stands for a pass.
  return commands.Run("fits").value("error", "");
}

// Places count from the middle of a screen that is 1080 x 1920 units, with y upwards. The text
// `far` thus spans 280 to 680 across, past the edge at 540, and the button `low` reaches down to
// -980, past -960. Of two nodes that overlap, the later one lies on top. The last case leaves out
// the size the message gives, since that depends on how far the text was shrunk.
TEST(ScreenFaultsTest, NamesWhatRunsOffTheScreenLiesOverAnotherOrCannotBeRead) {
  const Case cases[] = {
      {"a text past the edge", R"(<node name="far" at="480 0" size="400 60"><Label text="Far out"/></node>)",
       "'screen/far' (\"Far out\") runs past the right edge of the screen"},
      {"a button past the edge", R"(<node name="low" at="0 -930" size="200 100"><Button/><Image/></node>)",
       "'screen/low' runs past the bottom edge of the screen"},
      {"texts over one another",
       R"(<node name="first" size="400 60"><Label text="First"/></node>
          <node name="second" at="20 20" size="400 60"><Label text="Second"/></node>)",
       "'screen/second' (\"Second\") lies over 'screen/first' (\"First\")"},
      {"a text under a picture",
       R"(<node name="word" size="400 60"><Label text="Covered"/></node>
          <node name="sticker" at="40 0" size="60 60"><Image/></node>)",
       "'screen/word' (\"Covered\") lies under 'screen/sticker'"},
      {"a text set small", R"(<node name="tiny" size="400 60"><Label text="Tiny" size="24"/></node>)",
       "'screen/tiny' (\"Tiny\") is set at 24 units, under the 28 that can be read"},
      {"a text shrunk to fit its box",
       R"(<node name="squeezed" size="120 60"><Label text="Squeezed in" size="40" minSize="16"/></node>)",
       "'screen/squeezed' (\"Squeezed in\") is set at"},
  };
  // A substring is enough, so the message may say more than the case spells out.
  for (const auto& [what, screen, fault] : cases) EXPECT_THAT(FitsOn(screen), testing::HasSubstr(fault)) << what;
}

// Near misses of the faults above. The boxes of `upper` and `lower` span -2 to 48 and -48 to 2, so
// they share 4 units and must still pass. `counter` lies inside the box of `title` but clear of
// its centred word. Under the pop-up's shade, a text of size 20 and two texts that overlap go
// unreported, though each would be a fault without the shade. The last screen is examined when the
// session has run just the one frame of its launch.
TEST(ScreenFaultsTest, LetsPassWhatAPlayerReadsWell) {
  const Case cases[] = {
      {"line boxes that touch",
       R"(<node name="upper" at="0 23" size="400 50"><Label text="Upper"/></node>
          <node name="lower" at="0 -23" size="400 50"><Label text="Lower"/></node>)"},
      {"a wide box round a short text",
       R"(<node name="title" size="1080 100"><Label text="Title"/></node>
          <node name="counter" at="300 0" size="200 100"><Label text="12"/></node>)"},
      {"the hand on a button over its own word",
       R"(<node name="go" size="300 120"><Button/><Image color="#3d8bfd"/>
            <node name="word" anchor="stretch"><Label text="Go"/></node>
            <node name="hand" at="20 0" size="80 80"><Image/></node>
          </node>)"},
      {"a list's item that slides under the footer",
       R"(<node name="list" size="600 400"><ScrollList content="./content"/>
            <node name="content" anchor="stretch-top">
              <Column align="top" stretch="true" fit="height"/>
              <node name="item" size="600 100"><Label text="One"/></node>
              <node name="item" size="600 100"><Label text="Two"/></node>
              <node name="item" size="600 100"><Label text="Three"/></node>
              <node name="item" size="600 100"><Label text="Four"/></node>
            </node>
          </node>
          <node name="footer" at="0 -190" size="1080 80"><Image/></node>)"},
      {"what a pop-up's shade lies over",
       R"(<node name="first" size="400 60"><Label text="First" size="20"/></node>
          <node name="second" at="20 20" size="400 60"><Label text="Second"/></node>
          <node name="shade" anchor="stretch"><Image color="#1b1528cc" taps="true"/></node>
          <node name="window" at="0 500" size="600 300"><Image/>
            <node name="words" anchor="stretch"><Label text="Open"/></node>
          </node>)"},
      {"a pop-up that has not finished opening",
       R"(<node name="frame" anchor="stretch"><Animator animation="ui/popup"/><AnimatorSE/>
            <node name="dim" anchor="stretch"><Image color="#1b1528cc" taps="true"/></node>
            <node name="window" size="600 300"><Image/><node name="words" anchor="stretch"><Label text="Open" size="30"/></node></node>
          </node>)"},
  };
  // `fault` is named because a structured binding must name every member; it is null here and
  // stays unread.
  for (const auto& [what, screen, fault] : cases) EXPECT_EQ(FitsOn(screen), "") << what;
}

}  // namespace
}  // namespace vesk
