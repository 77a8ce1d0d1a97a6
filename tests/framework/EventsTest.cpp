/*
 * Checks two ways of announcing things: typed event assets with listener components in a scene,
 * and a bus addressed by event name through a manager. Raising an asset calls its listeners in
 * turn, and their responses append to a string that shows the order and the value heard. The bus
 * tests cover repeated registration, a change of scene and the absence of a manager.
 */
#include "engine/assets/Assets.h"
#include "engine/core/Format.h"
#include "framework/EventSystem/EventHandlerBase.h"
#include "framework/EventSystem/EventManager.h"
#include "framework/Events/Channels.h"
#include "tests/support/EngineTest.h"

namespace vesk {
namespace {

using Ev::EventManager;

class Channel : public EngineTest {
 protected:
  Channel() {
    WriteContent("tables/score.json", R"({"type": "GameEventInt"})");
    LoadScene(R"(<node name="a"><GameEventListenerInt Event="score" order="5"/></node>
                 <node name="b"><GameEventListenerInt Event="score"/></node>
                 <node name="c"><GameEventListenerInt Event="score" order="5"/></node>)");
    for (const char* name : {"a", "b", "c"}) {
      Listener(name).AddResponse(&Root(), [this, name](int value) { heard += Format("{0}{1} ", name, value); });
    }
  }

  GameEventListenerInt& Listener(const char* name) { return At<GameEventListenerInt>(name); }
  static void Raise(int value) { Assets::Get().Load<GameEventInt>("score").Raise(value); }

  std::string heard;
};

TEST_F(Channel, CallsTheHighestOrderAndTheLatestFirstAndSkipsNobodyWhenOneLeaves) {
  // The listener leaves in the middle of a raise; a, which comes after it, must still hear 1, and
  // the next raise passes c over.
  Listener("c").AddResponse(&Root(), [this] { At("c").SetActive(false); });
  Raise(1);
  Raise(2);
  // Of the two listeners with order 5, c stands later in the scene and is called before a; b, with
  // no order given, precedes both.
  EXPECT_EQ(heard, "b1 c1 a1 b2 a2 ");
}

TEST_F(Channel, AfterANestedRaiseTheRestHearTheNewerValue) {
  Listener("b").AddResponse(&Root(), [](int value) {
    // The condition keeps the nested raise from repeating without end.
    if (value == 1) Raise(2);
  });
  Raise(1);
  // The inner raise reaches all three with 2. When the outer one resumes, c and a also get 2,
  // since the value is read from the event at each call.
  EXPECT_EQ(heard, "b1 b2 c2 a2 c2 a2 ");
}

TEST_F(Channel, AWiredResponseIsGivenTheValueUnlessItHasAnArgumentOfItsOwn) {
  struct Board : Component {
    void Describe(Fields& f) override {
      f.Operation("Show", [this](const std::string& text) { shown += text + ' '; });
    }
    std::string shown;
  };
  TypeRegistry::Get().AddAs<Board>("Board");
  LoadScene(
      R"xml(<node name="board"><Board/><GameEventListenerInt Event="score" Response="Show; Show(points)"/></node>)xml");
  Raise(7);
  EXPECT_EQ(At<Board>("board").shown, "7 points ");
}

struct Counter : Ev::EventHandlerBase {
  void Handle(const Ev::IEvent&) override { ++count; }

  int count = 0;
};

using Bus = EngineTest;

TEST_F(Bus, ListenersAreCountedAndOutliveTheScene) {
  LoadScene("<node><EventManager/></node>");
  Counter counter;
  counter.HandleEventNames = {"Ping"};
  counter.StartListening();
  counter.StartListening();
  LoadScene("");

  EventManager::TriggerEvent("Ping");
  EventManager::TriggerEvent("ping");
  // Starting twice makes two registrations, so one Ping counts 2, while the lower-case name
  // reaches nobody. A single stop removes one of them, which leaves 3 after the next Ping.
  EXPECT_EQ(counter.count, 2);
  counter.StopListening();
  EventManager::TriggerEvent("Ping");
  EXPECT_EQ(counter.count, 3);
}

TEST_F(Bus, WithNoManagerOnlyStoppingIsSilent) {
  EventManager::StopListening("Ping", HandlerId::None);
  EXPECT_EQ(LogText(), "");
  EventManager::TriggerEvent("Ping");
  EXPECT_THAT(LogText(), testing::HasSubstr("EventManager"));
}

}  // namespace
}  // namespace vesk
