/*
 * Checks single widgets in small scenes of their own: the safe area, the toggle, the switcher, the
 * story lock and the potion count. The tests take the managers and models from ShellTest but do
 * not start its shell; they load a few nodes, set a value and read back positions, colours or
 * texts.
 */
#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "game/Scripts/UIs/Widgets/ToggleMobileUI.h"
#include "game/Scripts/UIs/Widgets/UISwitcher.h"
#include "platform/desktop/display/HeadlessWindow.h"
#include "tests/game/shell/ShellTest.h"

namespace vesk {
namespace {

using WidgetsTest = ShellTest;

TEST_F(WidgetsTest, TheSafeAreaTakesTheBottomInsetInFullAndTheTopOneByHalf) {
  auto& window = dynamic_cast<platform::HeadlessWindow&>(*Platform().window);
  const platform::PixelSize screen = window.Size();
  // Leaves 80 pixels free at the top and 60 at the bottom.
  window.SetSafeArea({0, 80, screen.width, screen.height - 80 - 60});
  LoadScene(R"(<node name="canvas"><Canvas/><node name="safe" anchor="stretch"><SafeArea/></node></node>)");
  Frames();

  const Rect whole = At("canvas").LocalRect();
  // Insets are in window pixels and rectangles in canvas units, so the expected values are
  // converted by the ratio of the two heights.
  const float unitsPerPixel = whole.Size().y / static_cast<float>(screen.height);
  const float middle = At("safe").LocalPosition().y;
  // Half of the 80 pixels, so 40 at the top, but the full 60 below. The rectangle is relative to
  // its own node, hence the added position.
  EXPECT_FLOAT_EQ(middle + At("safe").LocalRect().max.y, whole.max.y - 40 * unitsPerPixel);
  EXPECT_FLOAT_EQ(middle + At("safe").LocalRect().min.y, whole.min.y + 60 * unitsPerPixel);
}

TEST_F(WidgetsTest, AToggleShowsAValueSetBeforeItStartedAndReportsOnlyTaps) {
  LoadScene(R"(<node name="toggle" template="ui/toggle" active="false"/>)");
  auto& toggle = At<ToggleMobileUI>("toggle");
  // The template has its knob in the "on" place; "off" is the same distance on the other side.
  const float onX = At("knob").AnchoredPosition().x;
  std::vector<bool> reported;
  toggle.OnValueChanged.Add([&reported](bool value) { reported.push_back(value); });
  // The node is still inactive here. The value must survive until it starts, and must not be
  // reported.
  toggle.SetValue(true);
  At("toggle").SetActive(true);
  Frames();
  EXPECT_EQ(At<Image>("track").GetColor(), ToggleMobileUI::ON_BG_COLOR);

  // Acts as a tap does, which is why its false is the one value reported at the end.
  toggle.SwitchToggle();
  Wait(0.2);
  EXPECT_FLOAT_EQ(At("knob").AnchoredPosition().x, -onX);
  EXPECT_NE(At<Image>("track").GetColor(), ToggleMobileUI::OFF_BG_COLOR) << "the colour takes twice as long";
  // Turns back while the colour is still changing; the knob must come home all the same.
  toggle.SetValue(true);
  Wait(0.5);
  EXPECT_FLOAT_EQ(At("knob").AnchoredPosition().x, onX);
  EXPECT_THAT(reported, testing::ElementsAre(false));
}

TEST_F(WidgetsTest, TheSwitcherShowsANodeThatTwoGroupsShareAndNothingForAnUnknownGroup) {
  LoadScene(R"(
    <node name="switcher">
      <UISwitcher><groups><group UIObjects="a shared"/><group UIObjects="b shared"/></groups></UISwitcher>
      <node name="a"/><node name="b"/><node name="shared"/>
    </node>)");
  // "shared" is also in group 1, which is being hidden, and must stay visible for group 0.
  At<UISwitcher>("switcher").SwitchUI(0);
  EXPECT_TRUE(IsShown("a") && IsShown("shared") && !IsShown("b"));
  At<UISwitcher>("switcher").SwitchUI(-1);
  EXPECT_FALSE(IsShown("a") || IsShown("shared"));
}

TEST_F(WidgetsTest, AStoryLockLiftsInTheStoryThatItNames) {
  // Timeline 14 is Story 15, one too early, and 15 is Story 16, the one that the lock names. The
  // text is written in both cases, even when the lock is hidden.
  for (const int timeline : {14, 15}) {
    Stage().Timeline = timeline;
    LoadScene(R"(
      <node template="managers/scene-services"/>
      <node>
        <LockStory lockObj="lock" lockText="lock" lockStoryKey="UnlockHeroMission" hideObjects="feature"/>
        <node name="lock"><Label/></node>
        <node name="feature"/>
      </node>)");
    EXPECT_EQ(IsShown("lock"), timeline == 14);
    EXPECT_EQ(IsShown("feature"), timeline == 15);
    EXPECT_EQ(TextAt("lock"), "Story 16");
  }
}

TEST_F(WidgetsTest, ThePotionCountIsWrittenInFullAndIgnoresOtherCurrencies) {
  LoadScene(R"(<node name="potions"><Label/><PotionCountView potionCountText="."/></node>)");
  // The number must not be shortened as big amounts are elsewhere, and the cash added next must
  // not overwrite it.
  Wallet().Add(CurrencyKindDouble::Potion, 1234567);
  Wallet().Add(CurrencyKindDouble::Cash, 5);
  EXPECT_EQ(TextAt("potions"), "1234567");
}

}  // namespace

}  // namespace vesk
