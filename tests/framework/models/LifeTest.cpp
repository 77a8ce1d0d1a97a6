/*
 * Checks how lives are spent, come back with time, and arrive from the cloud, gifts and ads. The
 * fixture registers a one-model list, writes the table that names it and then loads a scene of
 * views around it, so the tests change the model or the clock and read the labels.
 */
#include "engine/ui/Label.h"
#include "framework/Ad/AdCallBacks.h"
#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/Architecture/Models/OwningModelList.h"
#include "framework/Life/ModelLifeState.h"
#include "platform/Clock.h"
#include "tests/support/EngineTest.h"

namespace vesk {
namespace {

struct LifeList : OwningModelList {
  LifeList() { Add<ModelLifeState>(); }
};

class LifeTest : public EngineTest {
 protected:
  LifeTest() {
    // The type must be known by name before the scene loads the table that asks for it.
    TypeRegistry::Get().Add<LifeList>();
    WriteContent("tables/lives.json", R"({"type": "LifeList"})");
    LoadScene(R"(
      <node name="models"><Models modelLists="lives"/></node>
      <node name="lives">
        <TimeTicker iD="ticker"/><LifeRecoveringStateUpdater tickerID="ticker"/><LifeViewPresenter/>
        <LifeView lifeCnt="count" recoveringTime="time" plusButton="plus"/>
        <node name="count"><Label/></node><node name="time"><Label/></node><node name="plus"><Button/></node>
      </node>
      <node name="pop-ups">
        <PopUpManager/>
        <node name="offer" active="false">
          <PopUpNoMoreLife coin1Obj="one" coin5Obj="five" coin1Button="plus" coin5Button="plus" adButton="plus"/>
          <node name="one"/><node name="five"/>
        </node>
      </node>)");
  }

  static ModelLifeState& Life() { return GetModel<ModelLifeState>(); }
  std::string Shown() { return At<Label>("count").Text() + " " + At<Label>("time").Text(); }

  /// Moves the clock, and waits for the next tick.
  void Pass(double minutes) {
    Platform().clock->Advance(TimeSpan::FromMinutes(minutes).Ticks());
    Wait(0.6);
  }
};

TEST_F(LifeTest, LivesComeBackByWholePeriodsAndAClockSetBackTakesNone) {
  EXPECT_EQ(Shown(), "5 Full");
  ASSERT_TRUE(Life().TrySpend(3));
  EXPECT_FALSE(Life().TrySpend(3));
  EXPECT_EQ(Shown(), "2 30:00");
  // Seventy minutes hold two whole periods of 30, so 2 lives become 4. The 10 minutes left over
  // count towards the next life, which leaves 20:00 less the short wait.
  Pass(70);
  EXPECT_EQ(Shown(), "4 19:59");
  Pass(-600);
  EXPECT_EQ(Life().RemainingLife(), 4);
  // This merely undoes the step back, so no period has passed since the last life came.
  Pass(600);
  EXPECT_EQ(Life().RemainingLife(), 4);
  Pass(600);
  EXPECT_EQ(Shown(), "5 Full");
}

TEST_F(LifeTest, ARestoreOfFewerLivesStartsTheRecovery) {
  Preferences::SetInt("CloudSaveKey", 1);
  // The record is dated now, so 31 minutes later exactly one period is over and 2 lives become 3.
  CloudData::Instance().SaveCloud("LIFE_STATE", LifeSaveData{DateTime::Now(), 2});
  Life().CloudLoad();
  Pass(31);
  EXPECT_EQ(Life().RemainingLife(), 3);
}

TEST_F(LifeTest, AGiftIsKeptWhileFullAndAnAdGivesALife) {
  Life().AddReceivedLife({.ID = "gift"});
  EXPECT_FALSE(Life().UseReceivedLife("gift"));
  Life().TrySpend(5);
  EXPECT_TRUE(Life().UseReceivedLife("gift"));
  EXPECT_FALSE(Life().UseReceivedLife("gift"));

  PopUpManager::Instance()->Open(PopUpKey::NO_MORE_LIFE);
  // The gift left one life. The first reward makes it 2, and the repeated one must add nothing.
  for (int i = 0; i < 2; ++i) AdCallBacks::Rewarded().OnReceivedReward.Raise("any", 9);
  EXPECT_EQ(Life().RemainingLife(), 2);
  EXPECT_FALSE(PopUpManager::Instance()->HasOpen());
}

}  // namespace
}  // namespace vesk
