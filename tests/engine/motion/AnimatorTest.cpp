/*
 * Plays small animations on a puppet and checks the poses, events and state changes that result.
 * Each test writes an animation file, loads a scene that uses it, steps time in quarter seconds
 * and then reads the nodes. Stagehand stands beside the Animator to receive the events' calls, and
 * its notes show which events ran and in what order. The last test loads broken animations and
 * matches the error messages.
 */
#include "engine/motion/Animator.h"

#include "engine/assets/CheckedOperation.h"
#include "engine/audio/SoundName.h"
#include "engine/render/Image.h"
#include "tests/support/EngineTest.h"

namespace vesk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Offers the operations that events call: one leaves a trace, one has an argument that is checked
// at loading, and one destroys its own node in the middle of a clip.
class Stagehand : public Component {
 public:
  void Describe(Fields& f) override {
    f.Operation("Note", [](const std::string& text) { notes.push_back(text); });
    f.Operation("Sound", Taking<SoundName>([](const std::string&) {}));
    f.Operation("Strike", [this] { GetNode().Destroy(); });
  }

  // Static, so that the notes can still be read after Strike has destroyed the component. The
  // fixture clears them before each test.
  static inline std::vector<std::string> notes;
};

class AnimatorTest : public EngineTest {
 protected:
  AnimatorTest() {
    TypeRegistry::Get().Add<Stagehand>();
    Stagehand::notes.clear();
  }

  Animator& Load(const std::string& states, const std::string& name = "test") {
    WriteContent("animations/" + name + ".xml", "<animation>\n" + states + "</animation>");
    LoadScene(R"xml(
      <node name="shield"/>
      <node name="puppet">
        <Animator animation=")xml" +
              name + R"xml("/>
        <Stagehand/>
        <node name="body" at="10 20" scale="2">
          <node name="arm" rotation="30"><Image sprite="icons/gem" color="#ff0000"/></node>
        </node>
      </node>)xml");
    return At<Animator>("puppet");
  }

  // A quarter second can be held exactly in binary, so frames land on key times such as 0.5
  // without drift.
  void Quarters(int count) { Frames(count, 0.25F); }
};

// Walk comes first and is the state that an animator starts in. Attack has no length of its own:
// its last key at 0.5 ends it and leads to Walk. Fall is entered by a trigger, and Raised holds
// while its flag is set.
constexpr const char* kPuppet = R"xml(
  <state name="Walk" loop="true">
    <track path="body" ease="Linear" position="0: 0 0, 0.5: 0 8, 1: 0 0" scale="1.5"/>
    <track path="shield" optional="true" rotation="45"/>
    <event at="0" call="Note(left)"/>
    <event at="0.5" call="Note(right)"/>
  </state>
  <state name="Attack" next="Walk">
    <track path="arm" rotation="0: 0, 0.5: 60" color="#0000ff" sprite="0: icons/coin, 0.5: icons/key"/>
  </state>
  <state name="Fall" trigger="death">
    <track active="0: true, 0.5: false"/>
  </state>
  <state name="Raised" when="selected">
    <track path="body" position="0 100"/>
  </state>)xml";

TEST_F(AnimatorTest, PosesAreRelativeToRestAndWhatAStateLeavesAloneReturnsToIt) {
  Animator& animator = Load(kPuppet);
  // After 1.25 seconds the one-second loop stands at 0.25, halfway to the key at 0.5. That adds 4
  // to the resting height of 20, and the scale is 2 times 1.5.
  Quarters(5);
  EXPECT_EQ(At("body").AnchoredPosition(), (Vec2{10, 24}));
  EXPECT_EQ(At("body").Scale(), (Vec2{3, 3}));
  EXPECT_EQ(At("shield").Rotation(), 0) << "a track reached outside its puppet";

  animator.Play("Attack");
  Quarters(1);
  EXPECT_EQ(At("body").AnchoredPosition(), (Vec2{10, 20}));
  EXPECT_EQ(At("body").Scale(), (Vec2{2, 2}));
  // The rest of 30 plus half of the 60 that is reached at 0.5.
  EXPECT_NEAR(At("arm").Rotation(), 60, 1e-3);
  EXPECT_EQ(At<Image>("arm").GetSprite().Name(), "icons/coin");
  // A colour track replaces the resting colour: multiplying blue by the red at rest would give
  // black.
  EXPECT_EQ(At<Image>("arm").GetColor(), (Color{0, 0, 1}));

  // This frame reaches 0.5, the end of Attack. Walk has no track for the arm, so its rotation,
  // sprite and colour must all go back to rest.
  Quarters(1);
  EXPECT_EQ(animator.StateName(), "Walk");
  EXPECT_EQ(At("arm").Rotation(), 30);
  EXPECT_EQ(At<Image>("arm").GetSprite().Name(), "icons/gem");
  EXPECT_EQ(At<Image>("arm").GetColor(), (Color{1, 0, 0}));
}

TEST_F(AnimatorTest, ANodeThatCodeMovesIsAnimatedAroundItsNewPlace) {
  Load(kPuppet);
  Quarters(1);
  At("body").SetAnchoredPosition({500, 0});
  Quarters(1);
  // The offset of 8 at half a second is added to the place that code chose. Had the old rest been
  // kept, the node would have jumped back to 10 across.
  EXPECT_EQ(At("body").AnchoredPosition(), (Vec2{500, 8}));
}

// A frame poses only what its state plays: each channel must still reach every node that its path names, and what a
// state let go of at its start must stay where code puts it.
TEST_F(AnimatorTest, EveryNodeOfAPathMovesInEachFrameAndWhatTheStateLeftAloneStaysPut) {
  WriteContent("animations/legs.xml", R"xml(<animation>
    <state name="Walk" loop="true">
      <track path="body" ease="Linear" rotation="0: 0, 1: 40"/>
      <track path="body/leg" ease="Linear" rotation="0: 0, 1: 80" position="0: 0 0, 1: 0 8"/>
    </state>
    <state name="Stand" loop="true">
      <track path="body" ease="Linear" rotation="0: 0, 1: 4"/>
    </state></animation>)xml");
  LoadScene(R"xml(
    <node name="puppet">
      <Animator animation="legs"/>
      <node name="body"><node name="leg" rotation="10"/><node name="leg" rotation="20"/></node>
    </node>)xml");
  Animator& animator = At<Animator>("puppet");
  const Node& body = At("puppet/body");
  // Stops at three quarters, because the fourth would wrap the loop back to its start. Each
  // quarter adds 10 degrees to the body, and 20 degrees and 2 units of height to each leg.
  for (int quarter = 1; quarter <= 3; ++quarter) {
    Quarters(1);
    EXPECT_NEAR(body.Rotation(), 10.0F * static_cast<float>(quarter), 1e-3) << quarter;
    for (std::size_t i = 0; i < 2; ++i) {
      const Node& leg = body.Child(i);
      EXPECT_NEAR(leg.Rotation(), 10.0F * static_cast<float>(i + 1) + 20.0F * static_cast<float>(quarter), 1e-3);
      EXPECT_NEAR(leg.AnchoredPosition().y, 2.0F * static_cast<float>(quarter), 1e-3) << quarter;
    }
  }

  animator.Play("Stand");
  // Read without a frame in between: Play itself puts back what the new state does not animate.
  EXPECT_EQ(body.Child(0).Rotation(), 10);
  EXPECT_EQ(body.Child(1).AnchoredPosition(), Vec2());
  body.Child(0).SetRotation(-5);
  Quarters(2);
  EXPECT_NEAR(body.Rotation(), 2, 1e-3);
  // Stand has no track for the legs, so two more frames must not overwrite the value set by code.
  EXPECT_EQ(body.Child(0).Rotation(), -5);
  EXPECT_EQ(body.Child(1).Rotation(), 20);
}

TEST_F(AnimatorTest, EventsComeOnceALoopAndPlayDoesNotStartOver) {
  Animator& animator = Load(kPuppet);
  animator.SetSpeed(1.5F);
  // At speed 1.5 a frame covers 0.375, so five frames reach 1.875 and pass the events at 0, 0.5, 1
  // and 1.5. Asking for Walk again in every frame must not rewind it, or the time would never get
  // as far as 0.5.
  for (int frame = 0; frame < 5; ++frame) {
    animator.Play("Walk");
    Quarters(1);
  }
  EXPECT_THAT(Stagehand::notes, ElementsAre("left", "right", "left", "right"));
  animator.Restart("Walk");
  // Unlike Play, Restart rewinds the running state, and it poses the node at once.
  EXPECT_EQ(At("body").AnchoredPosition(), (Vec2{10, 20}));
}

TEST_F(AnimatorTest, ShownAgainItBeginsWithWhatWasAskedForMeanwhile) {
  Animator& animator = Load(kPuppet);
  Node& puppet = At("puppet");
  animator.SetTrigger("death");
  Quarters(2);
  // Fall switches off the animator's own node at 0.5. Shown again, the puppet starts over in Walk
  // instead of staying in the state that hid it.
  ASSERT_FALSE(puppet.IsActive());
  puppet.SetActive(true);
  Quarters(1);
  EXPECT_TRUE(puppet.IsActive());
  EXPECT_EQ(animator.StateName(), "Walk");

  puppet.SetActive(false);
  animator.SetBool("selected", true);
  puppet.SetActive(true);
  // The flag set while the puppet was hidden decides the state on activation, and the pose is
  // there before any frame runs: 20 at rest plus 100.
  EXPECT_EQ(At("body").AnchoredPosition(), (Vec2{10, 120}));
  animator.SetBool("selected", false);
  EXPECT_EQ(animator.StateName(), "Walk");

  puppet.SetActive(false);
  animator.Play("Attack");
  puppet.SetActive(true);
  EXPECT_EQ(animator.StateName(), "Attack");
}

TEST_F(AnimatorTest, AnEventThatDestroysTheNodeOrChangesTheStateEndsTheClip) {
  // Both events of a state fall within one quarter-second frame. The first one changes the state
  // or destroys the node, so the second must be dropped although its time has passed as well. The
  // Ref turns false once the animator is gone.
  const Ref<Animator> animator = Load(R"xml(
    <state name="First">
      <event at="0.1" call="Play(Second)"/>
      <event at="0.2" call="Note(first)"/>
    </state>
    <state name="Second">
      <event at="0.1" call="Strike"/>
      <event at="0.2" call="Note(second)"/>
    </state>)xml");
  Quarters(3);
  EXPECT_FALSE(animator);
  EXPECT_THAT(Stagehand::notes, ElementsAre());
}

TEST_F(AnimatorTest, AnUnknownNameIsAFaultAndChangesNothing) {
  Animator& animator = Load(kPuppet);
  animator.Play("Dance");
  animator.SetTrigger("dance");
  animator.SetBool("dancing", true);
  EXPECT_EQ(TakeFaults(), 3);
  EXPECT_EQ(animator.StateName(), "Walk");
}

TEST_F(AnimatorTest, MistakesAreLoadErrorsWithFileAndLine) {
  // Each text continues an open state tag. Those that start with a bracket close it and add a
  // child, while the others add an attribute first.
  const std::pair<std::string, std::string> mistakes[] = {
      {R"xml(><track path="tail" rotation="1"/>)xml", "the path 'tail' leads nowhere"},
      {R"xml(><track path="body" fill="1"/>)xml", "the path 'body' leads to nothing with a fill"},
      {R"xml(><track spin="1"/>)xml", "track: unknown field 'spin'"},
      {R"xml(><track rotation="1: 0, 0.5: 1"/>)xml", "rotation: keys must be in order"},
      {R"xml(><track rotation="0: 0, 1: 9 OutQuod"/>)xml", "rotation: expected a number"},
      {R"xml(><event call="Vanish"/>)xml", "no component of 'puppet' has the operation 'Vanish'"},
      {R"xml(><event call="Sound(clack)"/>)xml", "Sound: there is no sound 'clack'"},
      {R"xml(next="Nowhere">)xml", "there is no state 'Nowhere'"},
      {R"xml(loop="true">)xml", "state: the length must be above 0"}};
  int number = 0;
  for (const auto& [mistake, cause] : mistakes) {
    const std::string name = "bad" + std::to_string(++number);
    const auto load = [&, state = "<state name='A' " + mistake + "</state>"] { Load(state, name); };
    // The number in each file name ties the message to its own case.
    EXPECT_THAT(load, ThrowsMessage<ContentError>(HasSubstr(name + ".xml:2: " + cause)));
  }
}

}  // namespace
}  // namespace vesk
