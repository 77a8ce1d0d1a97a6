/*
 * Launches the game at four screen sizes, goes to the home screen and checks that the walls of
 * both castles stay between the left and right edges of the viewport. Top and bottom edges are not
 * compared.
 */
#include <gtest/gtest.h>

#include "engine/render/View.h"
#include "tools/playtest/PlaySession.h"
#include "tools/playtest/Player.h"

namespace vesk {
namespace {

using platform::Store;

struct Shape {
  int width;
  int height;
};

TEST(BattleLayoutTest, BothCastlesAreWholeOnEveryScreenFromTheSquarestToTheTallest) {
  for (const Shape shape : {Shape{768, 1024}, Shape{540, 960}, Shape{1080, 2400}, Shape{1080, 2520}}) {
    LaunchOptions options;
    options.width = shape.width;
    options.height = shape.height;
    PlaySession session(options);
    for (const char* flag : {"GDPR_OK", "CheckOpening", "IsTutorialBattle", "IsTutorialEnded"}) {
      // The session already runs by now, so the flags are planted first and the relaunch below
      // makes the game start with them.
      session.Plant(Store::Preferences, flag, "1");
    }
    session.Relaunch();
    Player player(session);
    player.Until("battle-button");

    const Sight sight = session.Look();
    const Rect screen = View::Current().Viewport();
    for (const char* walls : {"castle-left/walls", "castle-right/walls"}) {
      const Rect castle = sight.RectOf(sight.Get(walls));
      EXPECT_GE(castle.min.x, screen.min.x) << walls << " at " << shape.width << 'x' << shape.height;
      EXPECT_LE(castle.max.x, screen.max.x) << walls << " at " << shape.width << 'x' << shape.height;
    }
    EXPECT_EQ(session.Faults(), 0);
  }
}

}  // namespace
}  // namespace vesk
