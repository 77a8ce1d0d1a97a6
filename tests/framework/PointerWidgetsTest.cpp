/*
 * Feeds pointer events into the headless window and checks how widgets respond to holds, slides,
 * stacked tap areas and presses elsewhere. Each test puts its components on one node in the middle
 * of the screen, and each injected event is followed by a frame, so its effect is visible on
 * return. That frame counts towards the length of a hold.
 */
#include "engine/motion/Animator.h"
#include "framework/UI/LongTappable.h"
#include "framework/UI/TappableObject.h"
#include "framework/Util/MouseDebug.h"
#include "platform/desktop/display/HeadlessWindow.h"
#include "tests/support/EngineTest.h"

namespace vesk {
namespace {

using Kind = platform::WindowEvent::Kind;

constexpr platform::PixelPoint kOn{270, 480};
constexpr platform::PixelPoint kOff{20, 20};

class PointerWidgets : public EngineTest {
 protected:
  /// The components go on a node named "it" in the middle of the screen.
  void Load(const std::string& components) {
    LoadScene(R"(<node><Canvas/><node name="it" size="200 200">)" + components + "</node></node>");
    Frames();
  }

  void Send(Kind kind, platform::PixelPoint position) {
    dynamic_cast<platform::HeadlessWindow&>(*Platform().window).Inject({.kind = kind, .position = position});
    Frames();
  }

  std::string heard;
};

TEST_F(PointerWidgets, AHoldIsCountedInFramesAndEndsWithThePressOrWhenForbidden) {
  Load(R"(<LongTappable longTapTime="30"/>)");
  LongTappable& tappable = At<LongTappable>("it");
  tappable.OnLongTapStart.Add([this] { heard += '['; });
  // The closing bracket tells the cases apart: IsLongTap is still true when the hold is cut off by
  // SetCanTap, but already false when the pointer is released.
  tappable.OnLongTapEnd.Add([this, &tappable] { heard += tappable.IsLongTap() ? "]" : ")"; });

  for (const int frames : {29, 30}) {
    Send(Kind::PointerDown, kOn);
    // Sending the press has already run one frame, so the hold lasts exactly 29 or 30 frames
    // before the release.
    Frames(frames - 1);
    Send(Kind::PointerUp, kOn);
    heard += ' ';
  }
  Send(Kind::PointerDown, kOn);
  Frames(40);
  tappable.SetCanTap(false);
  // Allowing taps again must not start a new hold while the old press is still down, however long
  // it lasts.
  tappable.SetCanTap(true);
  Frames(40);
  EXPECT_EQ(heard, " [) []");
}

TEST_F(PointerWidgets, SlidingBackOnLooksPressedOnlyOnceTheWaitIsOver) {
  WriteContent("animations/look.xml", R"(<animation><state name="Normal"/><state name="Pressed"/></animation>)");
  Load(R"(<Button/><Animator animation="look"/><ButtonAnimConnect/>)");
  const Animator& look = At<Animator>("it");
  Send(Kind::PointerDown, kOn);
  EXPECT_EQ(look.StateName(), "Pressed");

  Send(Kind::PointerMove, kOff);
  Wait(0.2);
  Send(Kind::PointerMove, kOn);
  Wait(0.2);
  // Back on the button for 0.2 s it still looks normal; by 0.35 s it looks pressed. The release,
  // in contrast, shows at once.
  EXPECT_EQ(look.StateName(), "Normal");
  Wait(0.15);
  EXPECT_EQ(look.StateName(), "Pressed");
  Send(Kind::PointerUp, kOn);
  EXPECT_EQ(look.StateName(), "Normal");
}

TEST_F(PointerWidgets, ATapGoesOnOnlyPastAreasThatLetIt) {
  Load(R"(<TappableObject/>
          <node name="middle" anchor="stretch"><TappableObject/>
            <node name="top" anchor="stretch"><TappableObject isPreventForBack="false"/></node>
          </node>)");
  for (const char* name : {"it", "middle", "top"})
    At<TappableObject>(name).OnTapped.Add([this, name] { heard += name; });
  MouseDebug::ClickOnPosition(270, 480);
  // The top area lets the tap through to the middle one, which stops it, so "it" hears nothing.
  EXPECT_EQ(heard, "topmiddle");
}

TEST_F(PointerWidgets, APopOverHidesAtAPressElsewhereOrOnWhatLiesInFrontOfIt) {
  Load("<InstantShow/><BoxCollider/><Image/><node name='badge' size='50 50'><Image/><BoxCollider/></node>");
  // Still on the pop-over, but 30 pixels from its centre and so clear of the badge.
  constexpr platform::PixelPoint kBesideTheBadge{300, 480};
  Send(Kind::PointerDown, kBesideTheBadge);
  Send(Kind::PointerUp, kOff);
  // The press was on the pop-over itself; releasing elsewhere does not hide it.
  EXPECT_TRUE(At("it").IsActive());
  // The badge is a child of the pop-over, yet it lies in front and takes the press, which
  // therefore counts as elsewhere.
  Send(Kind::PointerDown, kOn);
  EXPECT_FALSE(At("it").IsActive());

  At("it").SetActive(true);
  Send(Kind::PointerDown, kOff);
  EXPECT_FALSE(At("it").IsActive());
}

}  // namespace
}  // namespace vesk
