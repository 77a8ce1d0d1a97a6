/*
 * Follows pop-ups and screens through opening, closing and moving, and checks the order in which
 * the parties hear of it. Callbacks, bus listeners and a test screen all write to one journal, so
 * a single string shows the whole sequence. The journal outlives a test, which is why it is
 * cleared before the scene is loaded.
 */
#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/Architecture/Flow/Screen/ScreenManager.h"
#include "framework/EventSystem/EventManager.h"
#include "framework/EventSystem/Events.h"
#include "tests/support/EngineTest.h"

namespace vesk {
namespace {

using testing::HasSubstr;

std::string journal;

// The callback keeps only the pointer, so the word must outlive it, as a string literal does.
auto Note(const char* word) {
  return [word] { journal += Format("{0} ", word); };
}

class PopUps : public EngineTest {
 protected:
  PopUps() {
    journal.clear();
    // Two pop-ups share the key A; opening A must show the first and leave its twin hidden.
    LoadScene(R"(<node><EventManager/></node>
      <node><PopUpManager/>
        <node name="first" active="false"><PopUpDefault key="A" closeButtons="./close" applyButtons="./apply"/>
          <node name="close"><Button/></node>
          <node name="apply"><Button/></node>
        </node>
        <node name="twin" active="false"><PopUpDefault key="A"/></node>
        <node name="other" active="false"><PopUpDefault key="B"/></node>
      </node>)");
  }

  static PopUpManager& Manager() { return *PopUpManager::Instance(); }
};

TEST_F(PopUps, ButtonsApplyAndCloseAndTheCloseIsAnnouncedInOrder) {
  Manager().OnCloseAll.Add(Note("all"));
  Manager().OnClose.Add(Note("manager"));
  Ev::EventManager::StartListening("ClosePopUp_A", &Root(), Note("bus"));
  Manager().Open("A", Note("replaced"));
  // Opening a pop-up that is already open replaces its callbacks, so "replaced" never reaches the
  // journal and the open count stays at 1.
  Manager().Open("A", Note("closed"), Note("applied"));
  Frames();
  EXPECT_FALSE(At("twin").IsActive());

  // Applying runs the callback but leaves the pop-up open; closing is a separate step.
  At<Button>("apply").OnClick.Raise();
  EXPECT_EQ(Manager().OpenPopupCount(), 1);
  At<Button>("close").OnClick.Raise();
  EXPECT_EQ(journal, "applied all manager closed bus ");
  EXPECT_FALSE(Manager().HasOpen());
  EXPECT_FALSE(At("first").IsActive());
}

TEST_F(PopUps, ACloseCallbackMayOpenItsPopUpAgain) {
  // Reopening B inside its own close callback replaces the stored callback while it is running.
  // The captured text is long enough to live on the heap, so reading it afterwards would go wrong
  // if the running callback had been destroyed.
  Manager().Open("B", [word = std::string("a text too long to be stored in place")] {
    Manager().Open("B", Note("second"));
    journal = word;
  });
  Manager().Close("B");
  EXPECT_EQ(journal, "a text too long to be stored in place");
  EXPECT_THAT(Manager().OpenList(), testing::ElementsAre("B"));
}

TEST_F(PopUps, AnUnknownKeyIsIgnoredButAWrongClassOrASubManagersDuplicateIsNamed) {
  // Keys are case-sensitive: "a" is unknown here although "A" exists, so it opens nothing and is
  // looked up as null.
  Manager().Open("a");
  EXPECT_FALSE(Manager().HasOpen());
  EXPECT_FALSE(Manager().Get<PopUpBase>("a"));
  EXPECT_THAT([] { Manager().Get<PopUpResultBase>("B"); },
              testing::ThrowsMessage<std::exception>(HasSubstr("B is not")));

  // PopUpResultBase brings the key RESULT itself, so the one under the manager and the one under
  // the sub-manager collide, which counts as one fault.
  LoadScene(R"(<node><PopUpManager subPopUps="sub"/><node><PopUpResultBase/></node></node>
               <node name="sub"><PopUpSubManager popUps="."/><PopUpResultBase/></node>)");
  EXPECT_EQ(TakeFaults(), 1);
  EXPECT_THAT(LogText(), HasSubstr("the key RESULT"));
}

// Notes a plus when it is shown and a minus when it is left, followed by its node's name.
struct NotedScreen : ScreenObjectBase {
  std::string_view Name() const override { return GetNode().Name(); }
  void _Init() override { journal += Format("+{0} ", Name()); }
  void _Leave() override { journal += Format("-{0} ", Name()); }
};

using Screens = EngineTest;

TEST_F(Screens, OneIsLeftBeforeTheNextIsShownAndOnlyMovesAreAnnounced) {
  journal.clear();
  TypeRegistry::Get().Add<NotedScreen>();
  LoadScene(R"(<node><EventManager/></node> <node><ScreenManager screens="a b c"/></node>
               <node name="a"><NotedScreen/></node> <node name="b"><NotedScreen/></node>
               <node name="c" active="false"><NotedScreen/></node>)");
  Ev::EventManager::StartListening("MOVE_SCREEN", &Root(), [](const Ev::IEvent& e) {
    journal += Format("({0}) ", std::get<std::string>(e.ToDic().At("screenName")));
  });

  ScreenManager& screens = *ScreenManager::Instance();
  screens.Init(1);
  screens.MoveScreen(2);
  screens.MoveScreen(3);
  screens.Reload();
  // Init(1) goes through the screens in order, leaving a and c and showing b, without an
  // announcement. The move to 2 leaves b before showing c, the move to 3 does nothing, and the
  // reload leaves and shows c again and is announced like a move.
  EXPECT_EQ(journal, "-a +b -c -b +c (c) -c +c (c) ");
  EXPECT_TRUE(!At("a").IsActive() && !At("b").IsActive() && At("c").IsActive());
}

// A tab may be chosen by code; the footer's slot without a screen, or a number past the slots, must leave the shown
// screen as it is rather than throw.
TEST_F(Screens, AMoveToAnEmptySlotOrPastTheSlotsChangesNothing) {
  journal.clear();
  TypeRegistry::Get().Add<NotedScreen>();
  LoadScene(R"(<node><EventManager/></node>
               <node><ScreenManager><screens><screen/><screen>b</screen></screens></ScreenManager></node>
               <node name="b"><NotedScreen/></node>)");
  ScreenManager& screens = *ScreenManager::Instance();
  screens.Init(1);
  // Slot 0 is empty, 2 is one past the two slots, and -1 lies before them.
  for (const int index : {0, 2, -1}) {
    screens.MoveScreen(index);
    EXPECT_EQ(screens.CurrentIndex(), 1) << index;
    EXPECT_FALSE(screens.HasScreen(index)) << index;
  }
  // The one entry comes from Init; no refused move has left b, even briefly.
  EXPECT_EQ(journal, "+b ");
  EXPECT_TRUE(At("b").IsActive());
}

}  // namespace
}  // namespace vesk
