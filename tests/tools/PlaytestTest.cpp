/*
 * Drives a small made-up scene through the text commands of the playtest tool and checks the JSON
 * answers, the error texts and the resulting save. Each test gets a fresh session that launches
 * straight into the scene, and a command table that acts on it. Lines run one at a time through
 * Run, or as a script through RunScript, which can stop at the first failure.
 */
#include <gmock/gmock.h>

#include <map>
#include <sstream>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "platform/desktop/storage/SqliteStorage.h"
#include "tools/playtest/CommandTable.h"
#include "tools/support/Checkout.h"
#include "tools/support/TempFolder.h"

namespace vesk {
namespace {

// Each oddity serves a case below. The two close buttons share a place and the offer, which comes
// later, covers the shop's. The two rows share a name, faded has no opacity, and outside lies far
// off the screen.
constexpr std::string_view kScene = R"(
  <scene><node name="screen"><Canvas/>
    <node name="shop">
      <node name="buy" at="0 400" size="200 100"><Button/>
        <node name="price" anchor="stretch"><Label text="Pay 150"/></node>
      </node>
      <node name="sell" at="0 200" size="200 100"><Button interactable="false"/></node>
      <node name="close" size="200 100"><Button/></node>
    </node>
    <node name="offer">
      <node name="close" size="300"><Button/></node>
    </node>
    <node name="row" at="0 -400" size="100 50"><Label text="first #1"/></node>
    <node name="row" at="0 -500" size="100 50"><Label text="two"/></node>
    <node name="word" at="0 -800" size="100 400"><Label text="Belagerungsmaschine"/></node>
    <node name="faded" size="100"><Image/><CanvasGroup alpha="0"/></node>
    <node name="outside" at="5000 0" size="100"><Image/></node>
  </node></scene>)";

class PlaytestTest : public testing::Test {
 protected:
  LaunchOptions WriteScene() const {
    content.Write("scenes/Shop.xml", kScene);
    // The temporary folder comes first, and the checkout supplies whatever else the game needs.
    return {.contentFolders = {content.Path(), CheckoutPath("content")}, .firstScene = "Shop"};
  }

  /// What a new install holds on disk after the lines, once it is killed. Only one game runs at a time.
  platform::SaveContents SavedAfter(const std::string& lines) {
    // Ends the fixture's own session for good, so a test that calls this cannot go on using
    // session or commands. Repeated calls kill it again, which must do no harm.
    session.Kill();
    PlaySession install(WriteScene());
    std::istringstream script(lines);
    std::ostringstream answers;
    EXPECT_TRUE(CommandTable(install).RunScript(script, answers, CommandTable::OnFailure::Stop)) << answers.str();
    install.Kill();
    // The file is read while install still exists, since its options name the data folder.
    return platform::SaveDatabase(platform::SqliteStorage::SaveFileIn(install.Options().dataDir)).Read();
  }

  // The order of these three matters: building the session writes the scene into content, and
  // commands refers to session.
  TempFolder content;
  PlaySession session{WriteScene()};
  CommandTable commands{session};
};

TEST_F(PlaytestTest, RefusesWhatAPlayerCouldNotDoAndSaysWhy) {
  // Each line is paired with the error it must give, or with an empty text where it must succeed.
  // All run in one session, so the background line stands near the end: after it taps are refused.
  // The shop shows "Pay 150", and 15 must not match although 150 contains those digits.
  const std::pair<const char*, const char*> cases[] = {
      {"tap screen/price  # names in between are left out", ""},
      {"tap offer/close", ""},
      {"tap close", "'close' fits more than one node: screen/shop/close screen/offer/close"},
      {"tap shop/close", "'shop/close' is covered by 'screen/offer/close'"},
      {"tap sell", "'sell' is disabled"},
      {"until sell 0.5", "after 0.5 s, 'sell' is disabled"},
      {"tap row[1]", "nothing takes taps at the centre of 'row[1]'"},
      {"expect shop 150", ""},
      {"expect shop 15", "'shop' shows 'Pay 150', not '15'"},
      {"expect row[0] \"first #1\"", ""},
      {"expect faded", "'faded' is not visible"},
      {"absent outside", ""},
      {"absent buy", "'screen/shop/buy' is visible"},
      {"fits", "text leaves its box: screen/row[0]; a word is split to fit its box: screen/word"},
      {"type hello", "no text input has the focus"},
      {"wait soon", "SECONDS must be a number, not 'soon'"},
      {"hold buy", "SECONDS is missing"},
      {"tap buy twice", "unexpected 'twice'"},
      {"dance", "unknown command 'dance'"},
      {"start veteran", "expected returning or quiet, not 'veteran'"},
      {"background", ""},
      {"tap buy", "the game is in the background"},
  };
  // A successful answer has no error entry, so the fallback makes it compare equal to the empty
  // text.
  for (const auto& [line, error] : cases) EXPECT_EQ(commands.Run(line).value("error", ""), error) << line;
}

TEST_F(PlaytestTest, AStartWritesWhatTheLinesItStandsForWrote) {
  constexpr std::string_view kReturning =
      "pref GDPR_OK 0\npref CheckOpening 1\npref IsTutorialBattle 1\npref IsTutorialEnded 1\n";
  // The text ends with a line break, so that another command can be joined on behind it.
  constexpr std::string_view kQuietDay = R"(store LAST_OPEN_TIME "2027-01-03T23:59:59"
store LAST_LOGIN_OPEN_TIME "2031-01-01T00:00:00"
store ENDLESS_OFFER_INIT_TIME "2027-01-04T08:00:00"
store ENDLESS_OFFER_LAST_OPEN_TIME "2027-01-04T08:00:00"
)";
  const std::pair<std::string, std::string> cases[] = {
      {"start returning", std::string(kReturning)},
      {"start quiet", std::string(kReturning) + std::string(kQuietDay)},
      // A later line still has the last word.
      {"start quiet\nstore LAST_OPEN_TIME \"2027-01-04T00:00:00\"",
       std::string(kReturning) + std::string(kQuietDay) + "store LAST_OPEN_TIME \"2027-01-04T00:00:00\""},
  };
  // Compares the complete contents of both saves, so a key too many fails as surely as a wrong
  // value.
  for (const auto& [start, lines] : cases) EXPECT_EQ(SavedAfter(start), SavedAfter(lines)) << start;
}

TEST_F(PlaytestTest, UiListsTargetsInPixels) {
  // The button measures 200 by 100 in the scene and 100 by 50 in pixels, a scale of one half. Its
  // corner at 220, 255 puts the centre at 270, 280. The text comes from the label inside it.
  EXPECT_EQ(
      commands.Run("ui")["nodes"][0].dump(),
      R"({"path":"screen/shop/buy","rect":[220,255,100,50],"text":"Pay 150","tappable":true,"clipped":false,"split":false})");
}

TEST_F(PlaytestTest, UiTellsATextThatLeavesItsBoxFromAWordSplitToStayInside) {
  const auto answer = commands.Run("ui");
  std::map<std::string, std::pair<bool, bool>> found;
  for (const auto& node : answer["nodes"]) {
    // The first of the pair is clipped, the second split. The row's text runs out of its box
    // whole, while the long word stays inside by being broken, so exactly one of the two holds for
    // each.
    found[node["path"].get<std::string>()] = {node["clipped"].get<bool>(), node["split"].get<bool>()};
  }
  EXPECT_EQ(found["screen/row[0]"], std::pair(true, false));
  EXPECT_EQ(found["screen/word"], std::pair(false, true));
}

TEST_F(PlaytestTest, AScriptStopsAtItsFirstFailureAndAnEscapedErrorIsAFault) {
  // The handler throws inside the game, not in the command. The tap still answers ok, and the
  // error shows only in the session's fault count.
  session.Look().Get("buy").Get<Button>().OnClick.Add([] { throw std::runtime_error("broken"); });
  std::istringstream script("# a comment\n\ntap buy\ntap sell\ntap buy\n");
  std::ostringstream answers;
  EXPECT_FALSE(commands.RunScript(script, answers, CommandTable::OnFailure::Stop));
  // The comment and the blank line give no answer. The script ends at the disabled button, so the
  // second tap on buy never runs, and the fault count below stays at 1.
  EXPECT_EQ(answers.str(), "{\"ok\":true}\n{\"ok\":false,\"error\":\"'sell' is disabled\"}\n");
  EXPECT_EQ(session.Faults(), 1);
}

TEST_F(PlaytestTest, TheClockRunsOnInTheBackgroundAndAcrossLaunches) {
  const DateTime start = DateTime::Now();
  // The waits add up to 10 + 20 = 30 seconds, the second of them in the background. The relaunch
  // must neither reset the clock nor add noticeably to it.
  for (const char* line : {"wait 10", "background", "wait 20", "relaunch"}) ASSERT_TRUE(commands.Run(line)["ok"]);
  EXPECT_NEAR((DateTime::Now() - start).TotalSeconds(), 30, 0.1);
}

}  // namespace
}  // namespace vesk
