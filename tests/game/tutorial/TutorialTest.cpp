/*
 * Runs the tutorial manager on a small scene of its own, with lessons that are started and moved
 * on by raising event keys instead of tapping. A lesson's key starts its sequence, and the key of
 * the current step ends that step; between steps a lock covers the screen. The tests follow this
 * path through the delays, the lifting of controls above the lock, the pointing finger and the
 * steps that have nothing to tap. Time is simulated by waiting or running frames, so the order of
 * triggers and waits is part of what is tested.
 */
#include <gtest/gtest.h>

#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/View.h"
#include "framework/Architecture/MasterData.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "framework/EventSystem/EventManager.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "game/Scripts/MasterDatas/Skills/SkillListInfo.h"
#include "game/Tutorial/TutorialActionDrag.h"
#include "game/Tutorial/TutorialActionTap.h"
#include "game/Tutorial/TutorialFingerAndText.h"
#include "game/Tutorial/TutorialFunctions.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/Tutorial/TutorialSequence.h"
#include "tests/support/ModelsTest.h"

namespace vesk {
namespace {

using Ev::EventManager;

// Three tap steps of 0, 1 and 2 s; the first lifts a plain control and one with its own canvas, and points at them.
constexpr char kScene[] = R"(
  <node name="events"><EventManager/></node>
  <node name="screen">
    <Canvas order="100"/>
    <node name="plain" size="100 100"><Image taps="true"/></node>
    <node name="own" size="100 100"><Canvas order="7"/><Image taps="true"/></node>
    <node name="draw-1" size="100 100"><Image taps="true"/></node>
    <node name="draw-10" size="100 100"><Image taps="true"/></node>
    <node name="low-right" anchor="bottom-right" at="-60 60" size="100 100"><Image taps="true"/></node>
    <node name="high-left" anchor="top-left" at="60 -60" size="100 100"><Image taps="true"/></node>
  </node>
  <node name="tutorial">
    <Canvas order="350"/>
    <TutorialManager>
      <Tutorials>
        <item Key="Go" Resource="./three"/>
        <item Key="Slide" Resource="./slide"/>
        <item Key="Draw" Resource="./draw"/>
        <item Key="LowRight" Resource="./low-right-lesson"/>
        <item Key="HighLeft" Resource="./high-left-lesson"/>
      </Tutorials>
    </TutorialManager>
    <node name="lock" anchor="stretch" active="false"><Image color="#10203080" taps="true"/></node>
    <node name="three">
      <TutorialSequence Actions="./a ./b ./c" LockScreen="lock"/>
      <node name="a"><TutorialActionTap Targets="plain own" EventKey="A" LiftedOrder="360"
                                        FingerAndTextTemplate="tutorial/finger"/></node>
      <node name="b"><TutorialActionTap Targets="plain" EventKey="B" Delay="1" LiftedOrder="360"/></node>
      <node name="c"><TutorialActionTap Targets="plain" EventKey="C" Delay="2" LiftedOrder="360"/></node>
    </node>
    <node name="slide">
      <TutorialSequence Actions="./drag" LockScreen="lock"/>
      <node name="drag"><TutorialActionDrag TargetList="plain" Order="370" EventKey="Dropped" lockParent="lock"
                                            FingerAndTextTemplate="tutorial/finger" DragStartPos="-1 0"
                                            DragEndPos="1 2"/></node>
    </node>
    <node name="low-right-lesson">
      <TutorialSequence Actions="./tap" LockScreen="lock"/>
      <node name="tap"><TutorialActionTap Targets="low-right" EventKey="Tapped" LiftedOrder="360"
                                          FingerAndTextTemplate="tutorial/finger"/></node>
    </node>
    <node name="high-left-lesson">
      <TutorialSequence Actions="./tap" LockScreen="lock"/>
      <node name="tap"><TutorialActionTap Targets="high-left" EventKey="Tapped" LiftedOrder="360" FingerRotateZ="180"
                                          FingerAndTextTemplate="tutorial/finger"/></node>
    </node>
    <node name="draw">
      <TutorialSequence Actions="./pick" LockScreen="lock"/>
      <node name="pick">
        <TutorialActionTap Targets="" EventKey="Drawn" LiftedOrder="360" ReadyFunction="./select"/>
        <node name="select"><TutorialFunctionSammonBtnSelect Summon1="draw-1" Summon10="draw-10" TutorialAction=".."/></node>
      </node>
    </node>
  </node>)";

class TutorialTest : public ModelsTest {
 protected:
  // The switch is set before the scene is loaded because the manager reads it as it comes up; with
  // it off, the manager stays uninitialised until Init() is called.
  void Load(bool isOn = true) {
    GameConstant::Get().EnableTutorialSpeech = isOn;
    LoadScene(kScene);
    Frames();
  }

  TutorialManager& Manager() { return At<TutorialManager>("tutorial"); }
  Image& Lock() { return At<Image>("lock"); }
  bool IsRunning(std::string_view step) { return At<TutorialActionTap>(step).IsRunning(); }
  // Gives -1 both for a node without a canvas and for one whose canvas does not override the
  // sorting, so a plain control and one that was put back read alike.
  int LiftedOrder(std::string_view path) {
    const Canvas* canvas = At(path).Find<Canvas>();
    return canvas && canvas->OverrideSorting() ? canvas->SortingOrder() : -1;
  }
};

TEST_F(TutorialTest, StepsWaitTheirDelayAndHalfASecondWithTheLockClearButInTheWay) {
  Load();
  // The scene's lock is half transparent, so an alpha of 0 later on can be told from its own
  // colour.
  const Color shade = Lock().GetColor();
  EventManager::TriggerEvent("Go");
  EXPECT_TRUE(Manager().IsTutorialRunning);
  Frames();
  EXPECT_TRUE(IsRunning("three/a"));

  EventManager::TriggerEvent("A");
  EXPECT_TRUE(Lock().GetNode().IsActive());
  // Clear but still active: the player sees the screen undimmed, while the lock goes on catching
  // taps between the steps.
  EXPECT_EQ(Lock().GetColor().a, 0);
  // Step b has a delay of 1 s, to which the half second is added: at 1.4 s it is not running and
  // at 1.6 s it is. Step c, with 2 s, is looked at in the same way at 2.4 s and 2.6 s.
  Wait(1.4);
  EXPECT_FALSE(IsRunning("three/b"));
  Wait(0.2);
  ASSERT_TRUE(IsRunning("three/b"));
  EXPECT_EQ(Lock().GetColor(), shade);

  EventManager::TriggerEvent("B");
  Wait(2.4);
  EXPECT_FALSE(IsRunning("three/c"));
  Wait(0.2);
  ASSERT_TRUE(IsRunning("three/c"));

  EventManager::TriggerEvent("C");
  // No frame is run after the last key, so the lock must go, and its colour come back, within the
  // event itself.
  EXPECT_FALSE(Lock().GetNode().IsActive());
  EXPECT_EQ(Lock().GetColor(), shade);
  EXPECT_FALSE(Manager().IsTutorialRunning);
}

TEST_F(TutorialTest, LiftedControlsGetBackTheirOwnCanvasOrLoseTheAddedOne) {
  Load();
  EventManager::TriggerEvent("Go");
  Frames();
  EXPECT_EQ(LiftedOrder("plain"), 360);
  // The lifted order counts up along the step's targets: 360 for the first and 361 for the second.
  EXPECT_EQ(LiftedOrder("own"), 361);
  EXPECT_NE(At("plain").FindBelow<TutorialFingerAndText>(), nullptr);

  EventManager::TriggerEvent("A");
  Frames();
  // This control had no canvas before, so the one added to lift it must be gone, whereas the other
  // keeps its canvas with the order 7 from the scene.
  EXPECT_EQ(At("plain").Find<Canvas>(), nullptr);
  EXPECT_EQ(At("plain").FindBelow<TutorialFingerAndText>(Node::Search::All), nullptr);
  ASSERT_NE(At("own").Find<Canvas>(), nullptr);
  EXPECT_EQ(LiftedOrder("own"), 7);
}

TEST_F(TutorialTest, AKeyRaisedAgainWhileItsLessonRunsChangesNothingAndAnEndHookRunsOnce) {
  Load();
  int ends = 0;
  TutorialManager::AddEndHook([&ends] { ++ends; });
  EventManager::TriggerEvent("Go");
  Frames();
  EventManager::TriggerEvent("A");
  // Raised in the pause between two steps, where a restart would bring the first step back.
  EventManager::TriggerEvent("Go");
  EXPECT_FALSE(IsRunning("three/a"));
  for (const char* key : {"B", "C"}) {
    // Three seconds outlast the longest wait before a step, which is 2.5 s for step c, so the key
    // finds its step running.
    Wait(3);
    EventManager::TriggerEvent(key);
  }
  EXPECT_FALSE(Manager().IsTutorialRunning);
  EXPECT_EQ(ends, 1);

  EventManager::TriggerEvent("Go");
  Frames();
  EXPECT_TRUE(IsRunning("three/a"));
  EventManager::TriggerEvent("A");
  for (const char* key : {"B", "C"}) {
    Wait(3);
    EventManager::TriggerEvent(key);
  }
  // A whole second lesson has ended by now, and the hook of the first was not called again.
  EXPECT_EQ(ends, 1);
}

TEST_F(TutorialTest, AKeyOfAnotherLessonWaitsForTheRunningOneToEnd) {
  Load();
  EventManager::TriggerEvent("Go");
  EventManager::TriggerEvent("Slide");
  Frames();
  EXPECT_FALSE(At<TutorialActionDrag>("slide/drag").IsRunning());
  EventManager::TriggerEvent("A");
  for (const char* key : {"B", "C"}) {
    Wait(3);
    EventManager::TriggerEvent(key);
  }
  // The first lesson is over, but the waiting one takes its place at once, so the manager never
  // reads as idle in between; the drag itself starts with the next frame.
  EXPECT_TRUE(Manager().IsTutorialRunning);
  Frames();
  EXPECT_TRUE(At<TutorialActionDrag>("slide/drag").IsRunning());
}

TEST_F(TutorialTest, TheLessonsListenOnlyOnceTheRemoteValueSwitchesThemOn) {
  Load(false);
  EventManager::TriggerEvent("Go");
  EXPECT_FALSE(Manager().IsTutorialRunning);
  EXPECT_FALSE(Manager().IsInited);

  GameConstant::Get().EnableTutorialSpeech = true;
  Manager().Init();
  // Called twice on purpose: a repeated Init() must leave the lesson able to start from its key.
  Manager().Init();
  EventManager::TriggerEvent("Go");
  EXPECT_TRUE(Manager().IsTutorialRunning);
}

TEST_F(TutorialTest, AStepWithNothingToTapIsPassedOverSoThatTheLockNeverStaysUp) {
  Load();
  At("plain").SetActive(false);
  EventManager::TriggerEvent("Go");
  Frames();
  // One of the step's two targets can still be tapped, which is enough to keep it waiting.
  EXPECT_TRUE(IsRunning("three/a"));
  At("own").SetActive(false);
  // Losing the last target does not end the step at once; it is still there after 2.9 s.
  Wait(2.9);
  EXPECT_TRUE(IsRunning("three/a"));
  // The other two point at the hidden control alone.
  Wait(0.2 + 3.5 + 3.1 + 4.5 + 3.1);
  EXPECT_FALSE(Manager().IsTutorialRunning);
  EXPECT_FALSE(Lock().GetNode().IsActive());
  EXPECT_EQ(TakeFaults(), 0);
}

TEST_F(TutorialTest, AStepWithSomethingToTapWaitsForThePlayerHoweverLong) {
  Load();
  EventManager::TriggerEvent("Go");
  // Ten minutes with both targets in place: the limit that passes over an empty step must not
  // touch this one.
  Wait(600);
  EXPECT_TRUE(IsRunning("three/a"));
  EXPECT_TRUE(Lock().GetNode().IsActive());
  EXPECT_NE(At("plain").FindBelow<TutorialFingerAndText>(), nullptr);
  EventManager::TriggerEvent("A");
  EXPECT_FALSE(IsRunning("three/a"));
}

TEST_F(TutorialTest, TheDragFingerTravelsForASecondRestsAndStartsAgain) {
  Load();
  const auto& drag = At<TutorialActionDrag>("slide/drag");
  const struct {
    float time;
    Vec2 at;
  } cases[] = {{0, {-1, 0}}, {0.5F, {0, 1}}, {1, {1, 2}}, {1.5F, {1, 2}}};
  for (const auto& [time, at] : cases) EXPECT_EQ(drag.FingerPositionAt(time), at) << time;

  EventManager::TriggerEvent("Slide");
  Frames();
  Node& marker = At<TutorialFingerAndText>("tutorial-finger").GetNode();
  // At 1.2 s the finger is in its rest, at the end position's x of 1. The further 0.4 s takes it
  // past the rest, so it must be back near the start at -1.
  Wait(1.2);
  EXPECT_NEAR(marker.WorldPosition().x, 1, 1e-4);
  Wait(0.4);
  EXPECT_LT(marker.WorldPosition().x, -0.8);
  EXPECT_EQ(LiftedOrder("plain"), 370);
  EventManager::TriggerEvent("Dropped");
  Frames();
  EXPECT_EQ(At("plain").Find<Canvas>(), nullptr);
}

TEST_F(TutorialTest, TheFingersWordStaysOnTheScreenBesideAControlInACorner) {
  Load();
  const Rect screen = View::Current().WorldRect();
  for (const char* key : {"LowRight", "HighLeft"}) {
    EventManager::TriggerEvent(key);
    Frames(2);
    const Node& word = *At<TutorialFingerAndText>("tutorial-finger").WordRoot;
    // The word's box is taken in world space, after its turning and placing, so that it can be
    // compared with the view's rectangle.
    const Rect rect = word.WorldTransform().BoundsOf(word.LocalRect());
    EXPECT_TRUE(screen.Contains(rect.min) && screen.Contains(rect.max)) << key;
    EventManager::TriggerEvent("Tapped");
    // Both lessons' fingers are looked up by the same name, so the first lesson is given time to
    // clear away before the next key.
    Frames(40);
  }
}

TEST_F(TutorialTest, TheDrawThatIsLiftedIsTheOneThatTheGemsBuy) {
  const struct {
    double gems;
    // Null means that neither draw can be paid for. The row of 100 after it shows that an empty
    // choice does not carry over to the next lesson.
    const char* lifted;
  } cases[] = {{960, "draw-10"}, {120, "draw-1"}, {50, nullptr}, {100, "draw-1"}};
  Load();
  for (const auto& [gems, lifted] : cases) {
    auto& wallet = GetModel<ModelWalletDouble>();
    // Spending the whole balance first makes the wallet hold exactly the row's gems. This has to
    // come before the key, since the draw is chosen as the step gets ready.
    wallet.TryUse(CurrencyKindDouble::Gem, wallet.GetCount(CurrencyKindDouble::Gem));
    wallet.Add(CurrencyKindDouble::Gem, gems);
    EventManager::TriggerEvent("Draw");
    Frames();
    const std::vector<Ref<Node>> targets = Manager().CurrentTargets();
    if (lifted) {
      ASSERT_EQ(targets.size(), 1U) << gems;
      EXPECT_EQ(targets.front().Get(), &At(lifted)) << gems;
    } else {
      EXPECT_TRUE(targets.empty()) << gems;
    }
    // Ends the lesson even when nothing was lifted, so that the next row's key starts a new one.
    EventManager::TriggerEvent("Drawn");
    Frames();
  }
}

TEST_F(TutorialTest, TheFirstSkillsGoBeforeWhatTheDrawsHadQueuedAndTheirLessonIsDue) {
  Load();
  // A reference to the shared queue, so that what the function puts into it can be seen here.
  std::vector<Ref<SkillInfo>>& queue = GetData<SkillListInfo>().NextSkillQueue;
  const std::vector<Ref<SkillInfo>>& skills = GetData<SkillListInfo>().SkillInfos;
  queue = {skills.at(2)};
  auto& function = At("screen").Add<TutorialFunctionSetFirstGachaSkill>();
  function.Skills = {skills.at(0), skills.at(1)};
  function.Ready();
  // Skills 0 and 1 go to the front in their own order, and skill 2, which was queued before, is
  // kept behind them.
  EXPECT_EQ(queue, (std::vector<Ref<SkillInfo>>{skills.at(0), skills.at(1), skills.at(2)}));
  EXPECT_TRUE(GameConstant::HasFirstSkillTutorial());
}

}  // namespace
}  // namespace vesk
