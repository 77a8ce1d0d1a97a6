/*
 * Brings five crowded screens up at three screen sizes and checks the rectangles of their parts:
 * some must lie wholly in the viewport, some pairs must not cover each other. Each case names a
 * play script, which Play runs in a session of its own to reach the screen. The test then takes
 * one look at the result and measures every path of the case against that same picture. Failure
 * messages carry the path, the rectangle, the script and the size, since one test body covers all
 * fifteen combinations.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/View.h"
#include "tools/playtest/CommandTable.h"
#include "tools/playtest/PlaySession.h"
#include "tools/support/Checkout.h"

namespace vesk {
namespace {

/// A screen at its fullest, opened by one of the play scripts: what must lie whole on the screen, and which pairs must
/// keep apart.
struct Crowded {
  // The bare file name, without folder or extension; Play builds the path from it.
  const char* script;
  std::vector<const char*> onScreen;
  std::vector<std::pair<const char*, const char*>> apart;
};

struct Shape {
  int width;
  int height;
};

/// Pixels that two neighbours may share where their edges meet.
constexpr float kSliver = 3;

// Counts as overlap only if the shared area is more than kSliver wide and also more than kSliver
// high. A common strip of 40 by 3 passes as touching edges, one of 40 by 4 does not.
bool Overlap(const Rect& a, const Rect& b) {
  const Vec2 shared = a.Overlap(b).Size();
  return shared.x > kSliver && shared.y > kSliver;
}

// Allows no tolerance, unlike Overlap: edges may coincide, but a fraction of a pixel outside
// already fails.
bool Inside(const Rect& outer, const Rect& inner) {
  return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
         inner.max.y <= outer.max.y;
}

std::string Describe(const Rect& rect) {
  std::ostringstream text;
  text << '[' << rect.min.x << ' ' << rect.min.y << ' ' << rect.max.x << ' ' << rect.max.y << ']';
  return text.str();
}

// Stops at the first command that fails and prints the answers gathered so far. A fatal assertion
// leaves only the function it stands in, so the caller carries on after it.
void Play(PlaySession& session, const std::string& script) {
  std::ifstream lines(CheckoutPath("tests/play/" + script + ".play"));
  std::ostringstream answers;
  ASSERT_TRUE(CommandTable(session).RunScript(lines, answers, CommandTable::OnFailure::Stop)) << answers.str();
}

const std::vector<Crowded>& Cases() {
  // The two lists of a case are independent. A path that stands only in a pair, such as
  // one-time/gem-goods, is checked against its neighbour but not against the screen's edges. Each
  // path must exist once the script has ended.
  static const std::vector<Crowded> cases{
      {"five-offers",
       {"offers/season-pass", "offers/story-pack", "offers/one-time", "offers/no-ads", "offers/story-up",
        "offers/tickets", "marker/cash", "marker/product"},
       {{"offers/story-up", "offers/tickets"},
        {"offers/no-ads", "offers/tickets"},
        {"offers/story-up", "marker/product"},
        {"offers/no-ads", "offers/story-up"},
        {"offers/one-time", "offers/no-ads"},
        {"marker/cash", "marker/product"},
        {"marker/product", "offers/tickets"}}},
      {"one-time-tile",
       {"one-time/name", "one-time/time-left", "one-time/buy", "one-time/potion-goods"},
       {{"one-time/time-left", "one-time/name"},
        {"one-time/time-left", "one-time/buy"},
        {"one-time/gem-goods", "one-time/name"},
        {"one-time/potion-goods", "one-time/buy"},
        {"one-time/ticket-goods", "one-time/potion-goods"}}},
      {"season-pass-tip",
       {"info-speech/balloon/bubble"},
       {{"info-speech/balloon/bubble", "heads/premium"},
        {"info-speech/balloon/bubble", "heads/free"},
        {"info-speech/balloon/bubble", "SeasonPass/manual"},
        {"info-speech/balloon/bubble", "row[0]/premium/panel"}}},
      {"tutorial-first-screen",
       {"tutorial-finger/word", "race-coming"},
       {{"race-coming", "speech-top"}, {"tutorial-finger/word", "battle-button"}}},
      {"upgrade-pointer", {"energy-level/cursor/glove"}, {{"energy-level/cursor/glove", "castle-level/buy"}}},
  };
  return cases;
}

TEST(CrowdedScreensTest, NothingRunsOffTheScreenOrLiesOverItsNeighbourFromTheSquarestScreenToTheTallest) {
  for (const Shape shape : {Shape{540, 960}, Shape{768, 1024}, Shape{1080, 2400}}) {
    for (const Crowded& crowded : Cases()) {
      const std::string where =
          std::string(crowded.script) + " at " + std::to_string(shape.width) + 'x' + std::to_string(shape.height);
      LaunchOptions options;
      options.width = shape.width;
      options.height = shape.height;
      // Built anew for each script and size, so nothing that one script opened or saved is meant
      // to reach the next.
      PlaySession session(options);
      Play(session, crowded.script);

      // Taken once after the script, so all rectangles below belong to the same moment.
      const Sight sight = session.Look();
      const Rect screen = View::Current().Viewport();
      for (const char* path : crowded.onScreen) {
        const Rect rect = sight.RectOf(sight.Get(path));
        EXPECT_TRUE(Inside(screen, rect)) << path << ' ' << Describe(rect) << " leaves the screen in " << where;
      }
      for (const auto& [first, second] : crowded.apart) {
        const Rect a = sight.RectOf(sight.Get(first));
        const Rect b = sight.RectOf(sight.Get(second));
        EXPECT_FALSE(Overlap(a, b)) << first << ' ' << Describe(a) << " lies over " << second << ' ' << Describe(b)
                                    << " in " << where;
      }
      // A script may reach its screen and still have caused faults on the way, so these are
      // checked apart from the layout.
      EXPECT_EQ(session.Faults(), 0) << where;
    }
  }
}

}  // namespace
}  // namespace vesk
