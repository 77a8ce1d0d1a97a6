/*
 * Drives pointer, wheel and keyboard input through a headless window and checks what buttons,
 * lists and text fields make of it. PointerTest turns places in design units into screen pixels,
 * injects window events and runs a frame after each, so a test reads as a series of gestures.
 * ScrollListTest builds on it with a fixed list whose heights determine the expected offsets.
 * Since a tap or drag spans several frames, timing matters as much as position.
 */
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/View.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/TextInput.h"
#include "platform/desktop/display/HeadlessWindow.h"
#include "tests/support/EngineTest.h"

namespace vesk {
namespace {

using Kind = platform::WindowEvent::Kind;

// Records events as words with a space after each, so one string shows both which came and in what
// order.
struct Listener : Component, PointerHandler {
  void OnPointerEnter(PointerEvent&) override { heard += "enter "; }
  void OnPointerExit(PointerEvent&) override { heard += "exit "; }
  void OnPointerDown(PointerEvent&) override { heard += "down "; }
  void OnPointerUp(PointerEvent&) override { heard += "up "; }
  void OnPointerClick(PointerEvent&) override { heard += "click "; }

  std::string Take() { return std::exchange(heard, {}); }

  std::string heard;
};

/// Hears its button from its start on, as most of the game's components do.
struct OpenerOnStart : Component {
  void Started() override {
    GetNode().Get<Button>().OnClick.Add(this, [this] { ++clicks; });
  }

  int clicks = 0;
};

class PointerTest : public EngineTest {
 protected:
  PointerTest() { TypeRegistry::Get().Add<Listener, OpenerOnStart>(); }

  // The extra frame lets layout and start hooks run before the first event arrives.
  void LoadCanvas(const std::string& nodes) {
    LoadScene("<node name='canvas'><Canvas/>" + nodes + "</node>");
    Frames();
  }

  // Runs a frame per event, so two calls can never put both events into the same frame.
  void Send(platform::WindowEvent event) {
    static_cast<platform::HeadlessWindow&>(*Platform().window).Inject(std::move(event));
    Frames();
  }

  /// In design units from the middle of the screen.
  void Point(Kind kind, Vec2 place, float wheel = 0) {
    const Vec2 pixel = View::Current().WorldToScreen().Apply(place / kDesignUnitsPerWorldUnit);
    Send({.kind = kind, .position = {pixel.x, pixel.y}, .wheel = wheel});
  }

  void Tap(Vec2 place) {
    Point(Kind::PointerDown, place);
    Point(Kind::PointerUp, place);
  }

  Button& CountClicks(std::string_view path) {
    At<Button>(path).OnClick.Add([this] { ++clicks; });
    return At<Button>(path);
  }

  int clicks = 0;
};

TEST_F(PointerTest, APressClicksOnlyIfItEndsWhereItBegan) {
  // The listener sits on the parent and the tappable image on its child, so the events have to
  // travel up. The face reaches 100 units from the middle: 50 is inside and 300 outside.
  LoadCanvas("<node name='pad'><Listener/><node name='face' size='200'><Image taps='true'/></node></node>");
  auto& pad = At<Listener>("pad");

  Point(Kind::PointerDown, {});
  EXPECT_TRUE(Input::PointerWentDown());
  Point(Kind::PointerMove, {300, 0});
  // Held lasts as long as the press, whereas PointerWentDown is true only in the frame of the
  // press.
  EXPECT_TRUE(Input::IsPointerHeld() && !Input::PointerWentDown());
  Point(Kind::PointerUp, {50, 0});
  // Leaving and coming back does not spoil the click, because only the place of release counts.
  EXPECT_EQ(pad.Take(), "enter down exit enter up exit click ");

  Point(Kind::PointerDown, {});
  Point(Kind::PointerUp, {300, 0});
  EXPECT_EQ(pad.Take(), "enter down exit up ");

  Point(Kind::PointerDown, {});
  // Losing the focus ends the press with an "up" but no click, and the real release that follows
  // is not heard.
  Send({.kind = Kind::FocusLost});
  Point(Kind::PointerUp, {});
  EXPECT_EQ(pad.Take(), "enter down up exit ");

  Point(Kind::PointerDown, {});
  At("pad").SetActive(false);
  Point(Kind::PointerUp, {});
  // Hiding the node in mid-press still gives it "exit" and "up", so a listener can undo its
  // pressed state.
  EXPECT_EQ(pad.Take(), "enter down exit up ");
}

TEST_F(PointerTest, AButtonKeepsItsTapsEvenWhenDisabledAndACoverTakesThemAway) {
  LoadCanvas(R"(<node name="back" anchor="stretch"><Image taps="true"/><Listener/>
                  <node name="button" size="200"><Button/></node>
                </node>
                <node name="dim" anchor="stretch" active="false"><Image alpha="0" taps="true"/></node>)");
  Button& button = CountClicks("button");
  int refusals = 0;
  button.OnRefused.Add([&refusals] { ++refusals; });
  // Three taps on the same spot: the first clicks, the second is refused, and the third lands on
  // the cover, which takes it although its alpha is 0.
  Tap({});
  button.SetInteractable(false);
  Tap({});
  button.SetInteractable(true);
  At("dim").SetActive(true);
  Tap({});
  EXPECT_EQ(clicks, 1);
  // Only the tap on the disabled button is refused, so that its owner can say why.
  EXPECT_EQ(refusals, 1);
  // A disabled button still swallows its tap, so the area behind it hears nothing.
  EXPECT_EQ(At<Listener>("back").Take(), "");
}

TEST_F(PointerTest, AButtonShownAfterTheStepsHearsATapInTheVeryNextFrame) {
  LoadCanvas("<node name='button' size='200' active='false'><Button/><OpenerOnStart/></node>");
  // As a scene that is activated at the end of a frame: the next frame's input comes before its steps.
  At("button").SetActive(true);
  auto& window = static_cast<platform::HeadlessWindow&>(*Platform().window);
  const Vec2 centre = View::Current().WorldToScreen().Apply({});
  // Injected directly, not through Send, so that press and release both wait for the one frame
  // below. The start hook must have added its click handler before that input is handled.
  window.Inject({.kind = Kind::PointerDown, .position = {centre.x, centre.y}});
  window.Inject({.kind = Kind::PointerUp, .position = {centre.x, centre.y}});
  Frames();
  EXPECT_EQ(At<OpenerOnStart>("button").clicks, 1);
}

TEST_F(PointerTest, AButtonMayBeDestroyedByItsClickOrUnderTheFinger) {
  LoadCanvas("<node name='under' size='200'><Button/></node><node name='over' size='200'><Button/></node>");
  CountClicks("under");
  // The later sibling lies in front and takes the tap, then destroys its own node from within its
  // click. The next press therefore reaches the button beneath.
  At<Button>("over").OnClick.Add([this] { At("over").Destroy(); });
  Tap({});

  Point(Kind::PointerDown, {});
  // The pressed button vanishes before the release, which must neither click nor touch the
  // destroyed object.
  At("under").Destroy();
  Frames();
  Point(Kind::PointerUp, {});
  EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, ASquashShowsButLeavesTheScaleAndTheTapAreaAlone) {
  LoadCanvas("<node name='button' size='400'><Image color='#ff0000'/><Button/></node>");
  CountClicks("button");
  // The button reaches 200 units from its middle. At about two units to a pixel, 97 pixels out is
  // just inside its edge, so a slight shrink uncovers that spot.
  const auto isEdgeRed = [] { return Renderer::Get().Capture().At(270 + 97, 480).r == 255; };

  Point(Kind::PointerDown, {195, 0});
  Wait(0.2);
  EXPECT_FALSE(isEdgeRed());
  EXPECT_EQ(At("button").Scale(), (Vec2{1, 1}));
  // Released close to the edge, where the shrunken picture no longer reaches, and still counted as
  // a click.
  Point(Kind::PointerUp, {195, 0});
  Wait(0.5);
  EXPECT_TRUE(isEdgeRed());
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, ADisabledSpriteGivesWayToTheOneThatWasThere) {
  LoadCanvas("<node name='b'><Image sprite='ui/button-green'/><Button disabledSprite='ui/button-grey'/></node>");
  // Replaces the sprite the scene was loaded with, so enabling the button again must bring back
  // gold and not green.
  At<Image>("b").SetSprite(Sprite("ui/button-gold"));
  At<Button>("b").SetInteractable(false);
  EXPECT_EQ(At<Image>("b").GetSprite().Name(), "ui/button-grey");
  At<Button>("b").SetInteractable(true);
  EXPECT_EQ(At<Image>("b").GetSprite().Name(), "ui/button-gold");
}

class ScrollListTest : public PointerTest {
 protected:
  ScrollListTest() {
    // The children are 600 + 200 + 1200 = 2000 high in a view of 600, so the largest offset is
    // 1400.
    LoadCanvas(R"(<node name="list" size="400 600"><ScrollList content="content"/>
                    <node name="content" anchor="stretch-top"><Column fit="height" stretch="true"/>
                      <node name="first" size="0 600"><Button/></node>
                      <node name="second" size="0 200"/>
                      <node name="third" size="0 1200"/>
                    </node>
                  </node>)");
  }

  ScrollList& List() { return At<ScrollList>("list"); }

  // Spreads the movement over several frames, which gives the list a speed to glide on with after
  // release. A positive distance moves the content up and raises the offset.
  void DragBy(float distance) {
    Point(Kind::PointerDown, {});
    for (const float share : {0.25F, 0.5F, 0.75F}) Point(Kind::PointerMove, {0, distance * share});
    Point(Kind::PointerUp, {0, distance});
  }
};

TEST_F(ScrollListTest, ADragGlidesOnAndNeverFiresAButtonButATremblingTapDoes) {
  CountClicks("first");
  Point(Kind::PointerDown, {});
  // Ten units of trembling remain a tap; the drag of 120 below does not.
  Point(Kind::PointerUp, {0, 10});
  EXPECT_EQ(clicks, 1);

  DragBy(120);
  Wait(3);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(At<Button>("first").IsPressed());
  // The finger accounts for no more than 120 of this, so the rest comes from the glide.
  EXPECT_GT(List().Offset(), 300);
}

TEST_F(ScrollListTest, EveryWayOfScrollingEndsWithinTheContent) {
  DragBy(-280);
  // Pulled past the top, the offset may be negative for a while but has to settle at exactly 0.
  EXPECT_LT(List().Offset(), 0);
  Wait(1);
  EXPECT_EQ(List().Offset(), 0);

  List().ScrollTo(At("second"));
  // The second child spans 600 to 800. Its middle at 700 less half the view, 300, gives 400.
  EXPECT_FLOAT_EQ(List().Offset(), 400);

  Point(Kind::Wheel, {}, -50);
  EXPECT_EQ(List().Offset(), 1400);

  At("third").SetActive(false);
  Wait(1);
  // Without the third child the content is 800 high, so the offset falls from 1400 to 800 - 600 =
  // 200 by itself.
  EXPECT_EQ(List().Offset(), 200);
}

TEST_F(PointerTest, ATextInputTakesWholeCharactersWhileItHasTheFocus) {
  LoadCanvas("<node name='field' size='600 100'><Label/><TextInput label='.' maxLength='3' secret='true'/></node>");
  auto& field = At<TextInput>("field");
  std::vector<std::string> ended;
  field.OnEndEdit.Add([&](const std::string& text) { ended.push_back(text); });

  // Nothing has the focus yet, so this text must not turn up in the field later.
  Send({.kind = Kind::Text, .text = "lost"});
  Tap({});
  // Of four characters three fit, and Backspace removes the last of these whole, though it takes
  // three bytes in UTF-8. That leaves two: the label shows them as dots, while the end of editing
  // reports the real text.
  Send({.kind = Kind::Text, .text = "aé勝利"});
  Send({.kind = Kind::KeyDown, .key = Key::Backspace});
  EXPECT_EQ(At<Label>("field").Text(), "••");
  Tap({0, 500});
  EXPECT_THAT(ended, testing::ElementsAre("aé"));

  Tap({});
  EXPECT_TRUE(Input::HasTextFocus());
  // Hiding the field must give up the focus, or typed text would go on to a field nobody can see.
  At("field").SetActive(false);
  EXPECT_FALSE(Input::HasTextFocus());
}

}  // namespace
}  // namespace vesk
