/*
 * Runs timed visual effects and small interface widgets in a headless scene and checks when their
 * callbacks come and what state they leave. A test loads its nodes next to the shared scene
 * services, starts an effect, lets time pass and compares the noted moments. Those moments are
 * real seconds since loading ended, so they also show how game speed stretches a delay. Several
 * tests interrupt or repeat an effect midway, because that is where leftovers would appear.
 */
#include <numeric>

#include "engine/core/Time.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/ui/Label.h"
#include "framework/Effects/FadeInOut.h"
#include "framework/Effects/IconEffect.h"
#include "framework/Effects/ShakeObject.h"
#include "framework/UI/AnimatedProgressbarCustom.h"
#include "framework/UI/Speech.h"
#include "framework/Util/AnimationController.h"
#include "framework/Util/DebugSpeed.h"
#include "framework/Util/RoutineRunner.h"
#include "framework/Util/TimeTicker.h"
#include "tests/support/EngineTest.h"

namespace vesk {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

class Effects : public EngineTest {
 protected:
  // The services come first because the delay and tick helpers are reached through them. The start
  // time is taken after the first frames, so loading does not count towards the noted moments.
  void Load(const std::string& nodes) {
    LoadScene(R"(<node template="managers/scene-services"/>)" + nodes);
    Frames();
    _start = Time::RealNow();
  }

  std::function<void()> NoteTime() {
    return [this] { times.push_back(Time::RealNow() - _start); };
  }
  // Delays end on a frame boundary, so a few frames of slack are allowed around the nominal time.
  static auto About(double seconds) { return DoubleNear(seconds, 3.5 * kFrame); }

  std::vector<double> times;

 private:
  double _start = 0;
};

TEST_F(Effects, DelaysAndTicksFollowTheTimeScale) {
  Load("");
  DebugSpeed::Instance().speed = 0.5F;
  DebugSpeed::Instance().UpdateSpeed();
  RoutineRunner::Instance()->WaitRunFrame(NoteTime(), 0);
  RoutineRunner::Instance()->WaitRunFrame(NoteTime(), 2);
  RoutineRunner::Instance()->WaitRun(NoteTime(), 0.75F);
  TimeTicker::OnTick().Add(NoteTime());
  Wait(2.1);
  // At half speed a delay of 0.75 game seconds takes 0.75 / 0.5 = 1.5 real seconds, and the ticks
  // come one real second apart. Delays given in frames are not stretched: 0 runs at once and 2
  // runs two frames later.
  EXPECT_THAT(times, ElementsAre(0, DoubleNear(2 * kFrame, 1e-4), About(1), About(1.5), About(2)));
}

TEST_F(Effects, IconsAreCappedArriveInOrderAndLeaveNothingBehind) {
  Load(R"(<node name="goal" at="2 3"/> <node name="fly" template="effects/icon-fly" target="goal"/>)");
  IconEffect& effect = At<IconEffect>("fly");
  // With nothing to fly, the completion callback must still run, and at once; it is the 0 in the
  // times below.
  effect.RunEffect(0, {}, NoteTime());

  std::vector<int> counts;
  effect.RunEffect(
      5000, [&](int arrived) { counts.push_back(arrived); }, NoteTime());
  // Moving the goal after the launch must not divert the icons, which still land near its old
  // place at (2, 3).
  At("goal").SetLocalPosition({-9, -9});
  Wait(0.7);
  const Ref<Node> first = At("fly").Child(0);
  Vec2 lastSeen;
  // The reference turns null when the icon is destroyed, so its position has to be noted before
  // each frame runs.
  for (; first; Frames()) lastSeen = first->WorldPosition();
  EXPECT_LT(Distance(lastSeen, {2, 3}), 0.7F);
  Wait(7);

  // Of the 5000 icons asked for, 200 fly, and each arrival reports the running count from 1 to
  // 200.
  std::vector<int> expected(200);
  std::iota(expected.begin(), expected.end(), 1);
  EXPECT_EQ(counts, expected);
  EXPECT_THAT(times, ElementsAre(0, About(5.97 + 0.75)));
  EXPECT_EQ(At("fly").ChildCount(), 0U);
}

TEST_F(Effects, SpeedHastensOnlyTheFadeInAndAnEarlierFadeDoesNotCutALaterOneShort) {
  Load(R"(<node name="fade" template="effects/fade"/>)");
  At<FadeInOut>("fade").Run(NoteTime(), NoteTime(), 5);
  Wait(0.3);
  EXPECT_EQ(At<CanvasGroup>("fade").Alpha(), 1);
  Wait(0.3);
  // Begun at 0.6 s, while the first run is still fading out until 0.85 s. The end of the first
  // must not hide the node under the second, whose callbacks are still due.
  At<FadeInOut>("fade").Run(NoteTime(), NoteTime(), 1);
  Wait(1.5);
  // Speed 5 brings the first callback forward from 0.75 s to 0.35 s, but the second follows 0.5 s
  // later in both runs.
  EXPECT_THAT(times, ElementsAre(About(0.35), About(0.85), About(0.6 + 0.75), About(0.6 + 1.25)));
  EXPECT_FALSE(At("fade").IsActive());
}

TEST_F(Effects, OverlappingShakesEndAtRestEvenIfTheNodeIsHiddenOrDestroyed) {
  Load(R"(<node name="a" at="10 20"><ShakeObject/></node> <node name="b"><ShakeObject/></node>)");
  ShakeObject& shaker = At<ShakeObject>("a");
  shaker.Shake();
  At<ShakeObject>("b").Shake();
  Frames(2);
  EXPECT_NE(At("a").LocalPosition(), (Vec2{10, 20}));
  // This shake starts while the node is displaced; taking that position as the resting place would
  // leave the node off (10, 20) for good.
  shaker.Shake();
  At("a").SetActive(false);
  At("b").Destroy();
  Wait(0.2);
  EXPECT_EQ(At("a").LocalPosition(), (Vec2{10, 20}));
}

TEST_F(Effects, ATimedRevealBeginsAgainEachTimeItIsShown) {
  Load(R"(<node name="group" active="false">
            <TimeActiveObj><settings><s obj="now"/><s obj="later" viewTime="1"/></settings></TimeActiveObj>
            <node name="now"/><node name="later"/>
          </node>)");
  // The second round shows that the delayed node is hidden again on each showing, although it was
  // active when the group was closed.
  for (int showing = 0; showing < 2; ++showing) {
    At("group").SetActive(true);
    EXPECT_TRUE(At("now").IsActiveInTree());
    Wait(0.9);
    EXPECT_FALSE(At("later").IsActive());
    Wait(0.2);
    EXPECT_TRUE(At("later").IsActiveInTree());
    At("group").SetActive(false);
  }
}

TEST_F(Effects, ATrailLeavesAPieceEverySevenUnitsAndClearsThemLater) {
  Load(R"(<node name="sky"><node name="comet"><TrailEffect template="effects/flying-coin"/></node></node>)");
  // Pieces fall at 7 and 14: 6.9 is just short, and 13 is only 6 units past the last piece.
  for (const float x : {6.9F, 7.0F, 13.0F, 14.0F}) {
    At("comet").SetLocalPosition({x, 0});
    Frames();
  }
  At("comet").SetActive(false);
  Wait(1.9);
  // The comet and its two pieces. The pieces are its siblings and go away on time even though the
  // comet itself is hidden.
  EXPECT_EQ(At("sky").ChildCount(), 3U);
  Wait(0.2);
  EXPECT_EQ(At("sky").ChildCount(), 1U);
}

TEST_F(Effects, TheBarsPatternKeepsItsDensity) {
  Load(R"(<node name="bar"><AnimatedProgressbarCustom barUIs="."/><Image uvSize="8 1"/></node>)");
  for (const auto& [amount, stored] : {std::pair{-0.2F, 0.0F}, {0.25F, 0.25F}, {1.5F, 1.0F}}) {
    At<AnimatedProgressbarCustom>("bar").SetFillAmount(amount);
    EXPECT_EQ(At("bar").Scale().x, stored);
    // The texture repeats shrink with the bar, so a quarter bar shows 8 * 0.25 = 2 repeats, each
    // as wide as in a full one. Amounts outside 0 to 1 are clamped first.
    EXPECT_EQ(At<Image>("bar").UvSize().x, 8 * stored);
  }
}

TEST_F(Effects, AOneShotAnimationCallbackRunsOnceAndALastingOneEveryLoop) {
  WriteContent("animations/beat.xml", R"(<animation>
    <state name="Beat" length="1" loop="true"><event at="0.5" call="OnCallBack"/></state></animation>)");
  Load(R"(<node name="once"><Animator animation="beat"/><AnimationController isReset="true"/></node>
          <node name="lasting"><Animator animation="beat"/><AnimationController/></node>)");
  std::string calls;
  At<AnimationController>("once").onCallBack.Add(&Root(), [&calls] { calls += 'o'; });
  At<AnimationController>("lasting").onCallBack.Add(&Root(), [&calls] { calls += 'l'; });
  Wait(3);
  // The event fires at 0.5, 1.5 and 2.5 s; with isReset the callback is gone after the first.
  EXPECT_EQ(calls, "olll");
}

TEST_F(Effects, ABubbleKeepsItsTextUntilItHasClosed) {
  Load(R"(<node name="speech" template="effects/speech"/>)");
  Speech& speech = At<Speech>("speech");
  speech.SetText("first");
  // Ignored, because the bubble is already open with its first text.
  speech.SetText("second");
  speech.SetAutoHideTime(5);
  Wait(4.9);
  EXPECT_TRUE(At("speech").IsActive());
  EXPECT_EQ(At<Label>("speech/text").Text(), "first");
  Wait(0.5);
  EXPECT_FALSE(At("speech").IsActive());

  speech.SetText("third");
  Wait(1);
  EXPECT_EQ(At<Label>("speech/text").Text(), "third");
  // Reopening must undo whatever closing did to the balloon's scale.
  EXPECT_EQ(At("speech/balloon").Scale(), (Vec2{1, 1}));
}

}  // namespace
}  // namespace vesk
