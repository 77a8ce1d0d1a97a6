/*
 * Checks easing shapes, curves read from text, and tweens run frame by frame. The tween tests
 * start from a node at the origin and an owner component, advance time by hand, and compare
 * positions as well as the list of callbacks that ran. Together they fix when a tween ends, what
 * ends it early and which callbacks are then left out.
 */
#include "engine/motion/Tween.h"

#include "engine/core/Time.h"
#include "engine/motion/Curve.h"
#include "tests/support/EngineTest.h"

namespace vesk {
namespace {

using testing::ElementsAre;

// Gives each test a target node, a separate owner whose life bounds the tweens, and a record of
// callbacks in the order they ran.
class TweenTest : public EngineTest {
 protected:
  Node& node = Root().AddChild("coin");
  Component& owner = Root().AddChild("owner").Add<Component>();
  std::vector<std::string> calls;

  // Makes a callback that records the text. It holds a pointer to the fixture, so it must not run
  // after the test.
  auto Note(const char* text) {
    return [this, text] { calls.emplace_back(text); };
  }
};

TEST(EaseTest, EveryEaseIsContinuousBetweenItsEnds) {
  // Walks the enum by number, so the eases from InSine to InOutBounce must stay consecutive.
  for (int number = static_cast<int>(Ease::InSine); number <= static_cast<int>(Ease::InOutBounce); ++number) {
    const auto ease = static_cast<Ease>(number);
    for (int step = 0; step < 2000; ++step) {
      ASSERT_NEAR(Eased(ease, step / 2000.0F), Eased(ease, (step + 1) / 2000.0F), 0.04) << number << " at " << step;
    }
  }
}

TEST(EaseTest, NamesLeadToTheirShapes) {
  // Worked out by hand from the shapes: InQuart is 0.25 to the fourth power, or 0.0039, and
  // OutQuart is 1 minus 0.75 to the fourth, or 0.6836. InBack is negative because it first draws
  // back.
  const std::pair<const char*, float> atAQuarter[] = {
      {"Linear", 0.25F},      {"Step", 0},           {"OutSine", 0.3827F}, {"InQuart", 0.0039F},
      {"OutQuart", 0.6836F},  {"InOutCirc", 0.067F}, {"InBack", -0.0641F}, {"OutBounce", 0.4727F},
      {"OutElastic", 0.9116F}};
  for (const auto& [name, value] : atAQuarter) EXPECT_NEAR(Eased(ParseEase(name).value(), 0.25F), value, 1e-3) << name;
  EXPECT_FALSE(ParseEase("Quad"));
}

TEST(CurveTest, EasesShapeTheWayToTheirKeyAndTheEndsHold) {
  Curve arc;
  FromJson(R"("0: 0, 0.5: 2 OutQuad, 1: 1")", arc);
  // An ease belongs to the key it leads to. At 0.25, halfway to the key at 0.5, OutQuad gives
  // 0.75, and 0.75 of 2 is 1.5. Outside the keys the first and last values hold.
  const std::pair<float, float> points[] = {{-1, 0}, {0.25F, 1.5F}, {0.5F, 2}, {0.75F, 1.5F}, {9, 1}};
  for (const auto& [at, value] : points) EXPECT_FLOAT_EQ(arc.Evaluate(at), value) << at;
}

TEST_F(TweenTest, EachStepOfASequenceStartsFromWhereTheLastOneEnded) {
  Tween::Sequence(owner)
      .SetDelay(1)
      .Append(Tween::MoveX(node, 10, 1).SetEase(Ease::Linear))
      .Join(Tween::MoveY(node, 4, 2).SetEase(Ease::Linear))
      .AppendCallback(Note("arrived"))
      .AppendInterval(1)
      .Append(Tween::Move(node, {0, 0}, 1).SetEase(Ease::Linear))
      .OnComplete(Note("done"));

  // After the delay of 1 second both moves start together. The joined one takes 2 seconds and so
  // sets the length of the step: the callback comes at 3, the pause lasts until 4, and at 4.5 the
  // way back is half done.
  const Vec2 everyHalfSecond[] = {{0, 0}, {0, 0}, {5, 1}, {10, 2}, {10, 3}, {10, 4}, {10, 4}, {10, 4}, {5, 2}};
  for (const Vec2 expected : everyHalfSecond) {
    Frames(2, 0.25F);
    EXPECT_EQ(node.WorldPosition(), expected);
  }
  EXPECT_THAT(calls, ElementsAre("arrived"));
  Frames(9, 0.25F);
  EXPECT_EQ(node.WorldPosition(), Vec2{});
  EXPECT_THAT(calls, ElementsAre("arrived", "done"));
}

TEST_F(TweenTest, PingPongComesBackInScaledTime) {
  float value = -1;
  const Tween tween = Tween::Value(owner, 2.0F, 4.0F, 0.25F, [&](float now) { value = now; });
  tween.SetLoops(2, LoopMode::PingPong).OnComplete(Note("done"));
  // At half speed a frame of 0.25 counts as 0.125, so each direction takes two frames.
  Time::SetScale(0.5F);
  Frames(2, 0.25F);
  EXPECT_EQ(value, 4);
  Frames(2, 0.25F);
  EXPECT_EQ(value, 2);
  EXPECT_THAT(calls, ElementsAre("done"));
  EXPECT_FALSE(tween.IsRunning());
}

TEST_F(TweenTest, ALoopingSequenceCallsBackOnceAPassEvenInLongFrames) {
  Tween::Sequence(owner).AppendCallback(Note("tick")).AppendInterval(0.1F).AppendCallback(Note("tock")).SetLoops(3);
  // A pass lasts 0.1 seconds, so the first frame alone spans more than two of them. No callback
  // may be skipped or merged.
  Frames(3, 0.25F);
  EXPECT_THAT(calls, ElementsAre("tick", "tock", "tick", "tock", "tick", "tock"));
}

TEST_F(TweenTest, CompleteJumpsToTheEndOnceAndKillStopsShort) {
  const Tween completed = Tween::Sequence(owner).Append(Tween::Rotate(node, 90, 1)).OnComplete(Note("completed"));
  const Tween killed = Tween::Scale(node, {3, 3}, 1).OnComplete(Note("killed"));
  completed.Complete();
  completed.Complete();
  killed.Kill();
  // Completing a killed tween must neither move the node nor call back.
  killed.Complete();
  EXPECT_EQ(node.Rotation(), 90);
  Wait(2);
  EXPECT_EQ(node.Scale(), (Vec2{1, 1}));
  EXPECT_THAT(calls, ElementsAre("completed"));
}

TEST_F(TweenTest, NothingFollowsACallbackThatDestroysTheOwnerOrTheTarget) {
  // Once the owner is destroyed and once the target. Either must stop the rest of the sequence,
  // including its OnComplete.
  for (const bool destroysOwner : {true, false}) {
    Node& target = Root().AddChild("target");
    Component& ownOwner = Root().AddChild("owner").Add<Component>();
    Node& victim = destroysOwner ? ownOwner.GetNode() : target;
    const Tween tween = Tween::Sequence(ownOwner)
                            .AppendCallback([&victim] { victim.Destroy(); })
                            .Append(Tween::MoveX(target, 1, 0.1F))
                            .AppendCallback(Note("went on"))
                            .OnComplete(Note("done"));
    Frames(3, 0.3F);
    EXPECT_FALSE(tween.IsRunning());
  }
  EXPECT_THAT(calls, ElementsAre());
}

TEST_F(TweenTest, ASequenceOutlivesATargetThatItIsDoneWith) {
  Tween::Sequence(owner)
      .Append(Tween::MoveX(node, 1, 0.1F).OnComplete([this] { node.Destroy(); }))
      .AppendInterval(0.5F)
      .OnComplete(Note("done"));
  Wait(1);
  EXPECT_THAT(calls, ElementsAre("done"));
}

TEST_F(TweenTest, ATweenThatThrowsIsReportedOnceAndSparesTheOthers) {
  Tween::Value(owner, 0.0F, 1.0F, 1, [](float) { throw std::runtime_error("broken"); });
  Tween::MoveX(node, 1, 0.5F);
  Wait(1);
  // One fault over many frames shows that the tween is dropped after its first throw.
  EXPECT_EQ(TakeFaults(), 1);
  EXPECT_EQ(node.WorldPosition().x, 1);
}

}  // namespace
}  // namespace vesk
