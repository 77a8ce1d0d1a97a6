/*
 * Checks the order in which components wake, step, wait and die, by having probes write every hook
 * they hear into a trace. Probe and its stepping variants append a line through Note and then
 * raise a signal, which lets a test act from inside a hook. The Lifecycle fixture registers these
 * types, runs frames and empties the trace between phases, so each expectation covers just what
 * happened since the last TakeTrace. Because lines are compared in order, moving a Frames or
 * TakeTrace call changes what a test means.
 */
#include "engine/assets/SceneLoader.h"
#include "engine/core/Signal.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace vesk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Reached through PerRun, so probes and fixture share one list without passing it around.
struct Trace {
  std::vector<std::string> lines;
};

/// Writes each hook that it hears to the trace, and runs whatever the test has hung on it.
class Probe : public Component {
 public:
  void Describe(Fields& f) override { f.Optional("other", other); }
  // The line is written before the signal is raised, so whatever a handler causes appears after
  // the hook that set it off. A handler that calls Note raises the signal again and must filter on
  // the text to avoid endless recursion.
  void Note(const std::string& what) {
    PerRun<Trace>().lines.push_back(GetNode().Name() + " " + what);
    OnNote.Raise(what);
  }
  void Hear() { Note("heard"); }

  // Notes first and waits afterwards, so Count(2) writes in two successive frames and ends only
  // when resumed a third time.
  Routine Count(int frames) {
    for (int i = 0; i < frames; ++i) {
      Note("count");
      co_await NextFrame{};
    }
  }

  Ref<Probe> other;
  Signal<const std::string&> OnNote;

 private:
  // Tells whether the reference was already resolved when the component woke.
  void Woke() override { Note(other ? "woke wired" : "woke"); }
  void Enabled() override { Note("enabled"); }
  void Started() override { Note("started"); }
  void Disabled() override { Note("disabled"); }
  void Destroyed() override { Note("destroyed"); }
  void Quitting() override { Note("quitting"); }
};

class SteppingProbe : public Probe {
  void FixedStep() override { Note("fixed"); }
  void Step() override { Note("step"); }
  void LateStep() override { Note("late"); }
};

/// Steps once and then rests until it is woken.
class RestingProbe : public Probe {
 public:
  void Wake() { ResumeStep(); }

 private:
  // The pause is asked for within the step itself, so one wake gives exactly one more line.
  void Step() override {
    Note("step");
    PauseStep();
  }
};

// Takes its arguments by value, since the coroutine outlives the call that made it and references
// to temporaries would be gone after the first wait.
template <class Wait>
Routine NoteAfter(Ref<Probe> probe, Wait wait, std::string what) {
  co_await wait;
  probe->Note(what);
}

// The second count is longer than the tests let it run, so "never" shows up only if this routine
// wrongly carries on once the counter is gone.
Routine CountTwice(Ref<Probe> counter, Ref<Probe> self) {
  co_await counter->Count(2);
  self->Note("between");
  co_await counter->Count(10);
  self->Note("never");
}

class Lifecycle : public EngineTest {
 protected:
  // The scenes name these types as XML elements, so they must be registered before a test loads
  // one.
  Lifecycle() { TypeRegistry::Get().Add<Probe, SteppingProbe, RestingProbe>(); }

  /// What a test has hung on a probe refers to that test's locals, which are gone by the time the run quits.
  ~Lifecycle() override {
    // Only direct children of the root are visited. A handler hung on a deeper probe has to be
    // gone by the end of its test.
    for (const Node& node : Root().Children()) {
      if (Probe* probe = node.Find<Probe>()) probe->OnNote.Clear();
    }
  }

  // Leaves the list empty, so a second call returns only newer lines.
  static std::vector<std::string> TakeTrace() { return std::exchange(PerRun<Trace>().lines, {}); }

  // Runs one frame and throws its lines away, so a test begins with a probe that has already
  // woken, been enabled and started. For a stepping probe the first step is dropped too.
  template <class T = Probe>
  T& Started(const std::string& name) {
    T& probe = Root().AddChild(name).Add<T>();
    Frames();
    TakeTrace();
    return probe;
  }
};

TEST_F(Lifecycle, ASceneWakesInFileOrderWithFieldsWiredAndLeavesHiddenNodesAsleep) {
  // The reference points forward to a node that is declared later and hidden, yet it is wired
  // before the first hook runs. The disabled component on b wakes, but is neither enabled nor
  // started.
  LoadScene(R"(<node name="a"><Probe other="c"/><node name="b"><Probe enabled="false"/></node></node>
               <node name="c" active="false"><Probe/></node>)");
  EXPECT_THAT(TakeTrace(), ElementsAre("a woke wired", "a enabled", "b woke"));
  Frames(2);
  EXPECT_THAT(TakeTrace(), ElementsAre("a started"));

  At("c").SetActive(true);
  EXPECT_THAT(TakeTrace(), ElementsAre("c woke", "c enabled"));
}

TEST_F(Lifecycle, AFrameRunsItsPhasesInOrder) {
  auto& probe = Root().AddChild("p").Add<SteppingProbe>();
  // Both routines run up to their first wait at once and write nothing until the frame reaches
  // that point: NextFrame resumes between Step and LateStep, EndOfFrame after LateStep.
  probe.Run(NoteAfter(probe, EndOfFrame{}, "end"));
  probe.Run(NoteAfter(probe, NextFrame{}, "routine"));
  TakeTrace();
  Frames(1, 0.03F);
  EXPECT_THAT(TakeTrace(), ElementsAre("p started", "p fixed", "p step", "p routine", "p late", "p end"));

  probe.GetNode().SetActive(false);
  Frames(2, 0.03F);
  probe.GetNode().SetActive(true);
  // A frame of zero length has no fixed step, which is why "p fixed" is missing here. Nor does "p
  // started" come again, as a component starts once, however often it is enabled.
  Frames(1, 0);
  EXPECT_THAT(TakeTrace(), ElementsAre("p disabled", "p enabled", "p step", "p late"));
}

// A resting component that is never stepped again, or one stepped while it rests, or twice in a frame once woken,
// shows here.
TEST_F(Lifecycle, AComponentThatRestsIsSteppedAgainOnlyOnceWoken) {
  RestingProbe& probe = Started<RestingProbe>("p");
  Frames(3);
  EXPECT_THAT(TakeTrace(), IsEmpty());

  // Two wakes before a frame still make one step, not two.
  probe.Wake();
  probe.Wake();
  Frames(3);
  EXPECT_THAT(TakeTrace(), ElementsAre("p step"));

  probe.GetNode().SetActive(false);
  // A wake while the node is hidden causes no step then. The single step comes after the node is
  // shown, and the second frame adds none.
  probe.Wake();
  Frames(1);
  probe.GetNode().SetActive(true);
  Frames(2);
  EXPECT_THAT(TakeTrace(), ElementsAre("p disabled", "p enabled", "p step"));
}

TEST_F(Lifecycle, AnObjectDestroyedInItsOwnHookStaysReadableUntilTheFrameEnds) {
  const Ref<Probe> probe = Started<SteppingProbe>("p");
  // The filter on "step" also stops the recursion, because the nested Note raises this same signal
  // with "still here".
  probe->OnNote.Add([&](const std::string& what) {
    if (what != "step") return;
    probe->GetNode().Destroy();
    probe->Note("still here");
  });
  Frames(2, 0);
  EXPECT_THAT(TakeTrace(), ElementsAre("p step", "p disabled", "p still here", "p destroyed"));
  EXPECT_FALSE(probe);
  // Going through a reference to a destroyed object throws rather than touching freed memory.
  EXPECT_THROW(probe->Hear(), std::logic_error);
}

// Siblings that go in one frame leave together: those that stay keep their order, one under another doomed node goes
// with it, and one doomed by a last hook still hears that it is destroyed before it goes.
TEST_F(Lifecycle, ManyDoomedSiblingsLeaveTogetherAndTheRestKeepTheirOrder) {
  Node& crowd = Root().AddChild("crowd");
  std::vector<Ref<Probe>> probes;
  for (int i = 0; i < 10; ++i) probes.emplace_back(crowd.AddChild("n" + std::to_string(i)).Add<Probe>());
  const Ref<Probe> inner = probes[4]->GetNode().AddChild("inner").Add<Probe>();
  Frames();
  TakeTrace();
  // This runs while the doomed nodes are already being destroyed, so n6 joins them late: 1, 4, 5
  // and 9 are asked for, and 6 follows from the last hook of 9.
  probes[9]->OnNote.Add([&](const std::string& what) {
    if (what == "destroyed") probes[6]->GetNode().Destroy();
  });
  for (const int doomed : {1, 4, 5, 9}) probes[doomed]->GetNode().Destroy();
  inner->GetNode().Destroy();
  Frames(1, 0);

  std::vector<std::string> left;
  for (const Node& child : crowd.Children()) left.push_back(child.Name());
  EXPECT_THAT(left, ElementsAre("n0", "n2", "n3", "n7", "n8"));
  EXPECT_FALSE(inner);
  for (const int gone : {1, 4, 5, 6, 9}) EXPECT_FALSE(probes[gone]) << gone;
  // Only presence is asked for, as the order among nodes destroyed in one frame is not part of
  // this test.
  EXPECT_THAT(TakeTrace(), testing::IsSupersetOf({"n6 destroyed", "inner destroyed", "n9 destroyed"}));
}

// Whether a node is destroying is kept rather than asked of its ancestors: it must follow a move into or out of a
// doomed subtree as the asking did.
TEST_F(Lifecycle, ANodeIsDestroyingWhileItOrAnAncestorIsAndOnlyThen) {
  Node& doomed = Root().AddChild("doomed");
  Node& child = doomed.AddChild("child");
  const Probe& probe = child.AddChild("grandchild").Add<Probe>();
  Node& rescued = child.AddChild("rescued");
  Node& safe = Root().AddChild("safe");
  Node& joining = safe.AddChild("joining");
  // Marks the subtree at once but removes it only in the next frame, which leaves time for the two
  // moves below.
  doomed.Destroy();
  EXPECT_TRUE(probe.IsDestroying());
  rescued.SetParent(safe);
  joining.SetParent(child);
  EXPECT_FALSE(rescued.IsDestroying());
  EXPECT_TRUE(joining.IsDestroying());
  const Ref<Node> spared = rescued;
  const Ref<Node> gone = joining;
  Frames(1, 0);
  EXPECT_TRUE(spared);
  EXPECT_FALSE(gone);
  EXPECT_FALSE(safe.IsDestroying());
}

TEST_F(Lifecycle, AnEscapedErrorNamesItsNodeAndTheFrameGoesOn) {
  // The throw comes from the last step phase of the first node, so the final "good late" proves
  // that the same phase still reached the node behind it.
  Started<SteppingProbe>("bad").OnNote.Add([](const std::string& what) {
    if (what == "late") throw std::runtime_error("boom");
  });
  Root().AddChild("good").Add<SteppingProbe>();
  Frames(1, 0);
  EXPECT_EQ(TakeTrace().back(), "good late");
  EXPECT_EQ(TakeFaults(), 1);
  EXPECT_THAT(LogText(), HasSubstr("bad: boom"));
}

TEST_F(Lifecycle, SignalsRunFromASnapshotAndForgetDeadOwners) {
  Probe& a = Started("a");
  Probe& b = Started("b");
  const int handlersBefore = LiveHandlerCount();
  auto signal = std::make_unique<Signal<>>();
  signal->Add(&a, &Probe::Hear);
  signal->Add(&b, &Probe::Hear);
  signal->Add(&a, &Probe::Hear);
  // Of the two equal entries the later one goes. Taking the first would leave b ahead of a, and
  // the trace would read "b heard", "a heard".
  signal->Remove(&a, &Probe::Hear);
  signal->Raise();
  EXPECT_THAT(TakeTrace(), ElementsAre("a heard", "b heard"));

  a.GetNode().Destroy();
  Frames();
  TakeTrace();
  // The destroyed owner's entry is gone without a call to Remove, leaving just the one of b.
  EXPECT_EQ(LiveHandlerCount(), handlersBefore + 1);

  // The first live handler deletes the very signal that is being raised.
  b.OnNote.Add([&signal] { signal.reset(); });
  signal->Add(&b, &Probe::Hear);
  // The second entry still runs although the first has deleted the signal, since raising works on
  // a snapshot. Resetting the already empty pointer a second time does nothing.
  signal->Raise();
  EXPECT_THAT(TakeTrace(), ElementsAre("b heard", "b heard"));
}

TEST_F(Lifecycle, WaitsFollowTheirOwnClocks) {
  Probe& probe = Started("p");
  Time::SetScale(0.5F);
  probe.Run(NoteAfter(probe, Seconds{1}, "scaled"));
  probe.Run(NoteAfter(probe, RealSeconds{1}, "real"));
  // A frame is a sixtieth of a second by default. At half speed the real second is over at frame
  // 60 and the scaled one at frame 120, so the checks after 59, 119 and 120 frames separate the
  // two clocks.
  Frames(59);
  EXPECT_THAT(TakeTrace(), IsEmpty());
  Frames(60);
  EXPECT_THAT(TakeTrace(), ElementsAre("p real"));
  Frames();
  EXPECT_THAT(TakeTrace(), ElementsAre("p scaled"));
}

TEST_F(Lifecycle, ARoutineThatEndsItselfRunsOnlyToItsNextWait) {
  using Ending = void (*)(Probe&, RoutineHandle&);
  const Ending endings[] = {
      [](Probe&, RoutineHandle& handle) { handle.Stop(); },
      [](Probe& probe, RoutineHandle&) { probe.GetNode().Destroy(); },
      [](Probe& probe, RoutineHandle&) { probe.Destroy(); },
      [](Probe& probe, RoutineHandle&) {
        probe.GetNode().SetActive(false);
        probe.GetNode().SetActive(true);
      },
  };
  for (const Ending end : endings) {
    Probe& probe = Started("p");
    // The first "count" is written inside Run, before the handler is hung. The second, in the next
    // frame, calls the ending, and the routine then goes on only to its co_await, which makes two
    // lines for every ending.
    RoutineHandle handle = probe.Run(probe.Count(10));
    probe.OnNote.Add([&](const std::string& what) {
      if (what == "count") end(probe, handle);
    });
    Frames(5);
    // Counts matching lines instead of comparing the whole trace, because some endings also write
    // lines such as "p disabled".
    EXPECT_EQ(std::ranges::count(TakeTrace(), "p count"), 2);
    EXPECT_FALSE(handle.IsRunning());
  }
}

TEST_F(Lifecycle, AMethodAwaitedOnAnotherComponentEndsWithItsObject) {
  Probe& runner = Started("runner");
  Probe& subject = Started("subject");
  runner.Run(CountTwice(subject, runner));
  // Run writes the first count at once, frame one the second. Frame two ends that call, writes
  // "between" and starts the next call, giving four lines in all.
  Frames(2);
  EXPECT_THAT(TakeTrace(), ElementsAre("subject count", "subject count", "runner between", "subject count"));
  subject.GetNode().Destroy();
  Frames();
  TakeTrace();
  // Twenty frames would be enough for all ten counts, so an empty trace shows that the routine of
  // the runner ended along with the object whose method it awaited.
  Frames(20);
  EXPECT_THAT(TakeTrace(), IsEmpty());
}

TEST_F(Lifecycle, AHeldSceneWaitsAndSparesWhatIsKept) {
  LoadScene(R"(<node name="old"><Probe/><node name="kept"><Probe/></node></node>)");
  // The node sits inside the old scene's tree, so it has to survive although its parent is
  // destroyed.
  At("kept").KeepAcrossScenes();
  WriteContent("scenes/Next.xml", R"(<scene><node name="new"><Probe/></node></scene>)");
  Frames();
  TakeTrace();

  SceneLoader::Get().Begin("Next", SceneLoader::Activation::Held);
  // Loading gets as far as kReady and then waits: nothing of the old scene is disabled and nothing
  // of the new one wakes until activation is allowed.
  Frames(10);
  EXPECT_EQ(SceneLoader::Get().Progress(), SceneLoader::kReady);
  EXPECT_THAT(TakeTrace(), IsEmpty());

  SceneLoader::Get().AllowActivation();
  Frames();
  EXPECT_THAT(TakeTrace(), ElementsAre("old disabled", "old destroyed", "new woke", "new enabled"));

  Engine::Get().Quit();
  // All probes hear that the run is quitting before the first is disabled. The new scene is then
  // taken down ahead of the kept node, and "new started" never appears because no frame has run
  // since the scene was activated.
  EXPECT_THAT(TakeTrace(), ElementsAre("kept quitting", "new quitting", "new disabled", "new destroyed",
                                       "kept disabled", "kept destroyed"));
}

}  // namespace
}  // namespace vesk
