/*
 * Drives the endless offer's model through its calendar and its saved counts by moving the clock
 * and planting stored values, with no screen involved. The tests share one model, reached through
 * Offer(), and a list of the event names heard since the fixture was built. Asking whether the
 * offer is enabled is itself what starts the first cycle, so the order of the calls matters.
 */
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "framework/Events/GameEvents.h"
#include "game/EndlessOffer/ModelEndlessOffer.h"
#include "game/Scripts/Models/Progress/ModelLevelOfStage.h"
#include "tests/support/ModelsTest.h"

namespace vesk {
namespace {

class EndlessOfferTest : public ModelsTest {
 protected:
  EndlessOfferTest() {
    GetModel<ModelLevelOfStage>().Data.Timeline = 2;
    GameEvents::OnEvent().Add([this](const GameEvent& event) { heard.push_back(event.Name); });
  }

  static ModelEndlessOffer& Offer() { return GetModel<ModelEndlessOffer>(); }

  std::vector<std::string> heard;
};

TEST_F(EndlessOfferTest, ACycleIsOpenForNinetySixHoursThenClosedForThirtyFourAndEachBeginsTheLadderAgain) {
  const DateTime start = DateTime::Now();
  // The first look starts it.
  EXPECT_TRUE(Offer().IsEnable());
  EXPECT_EQ(heard, (std::vector<std::string>{ModelEndlessOffer::ENDLESS_OFFER_START}));
  Offer().AddReciveCnt();
  Offer().AddReciveCnt();
  EXPECT_EQ(Offer().ReciveCnt(), 2);

  struct Step {
    double hours;  // moved on from the start
    bool isOpen;
    double endsAt;  // hours from the start
    int taken;
  };
  // A cycle is 96 h open and 34 h closed, 130 h in all, and the end time is that of the current
  // phase. So 130.1 h lies in the second cycle, open until 130 + 96 = 226, and 300 h in the third,
  // which began at 260 and is open until 356. The steps taken outlast the closed phase and drop to
  // 0 with the next cycle.
  const Step steps[] = {
      {95.5, true, 96, 2},   {96.5, false, 130, 2}, {129.9, false, 130, 2},
      {130.1, true, 226, 0}, {230, false, 260, 0},  {300, true, 356, 0},
  };
  double moved = 0;
  for (const Step& step : steps) {
    // The table counts hours from the start but the clock moves by a difference, so what has been
    // moved already is taken off.
    MoveClock(TimeSpan::FromHours(step.hours - moved));
    moved = step.hours;
    EXPECT_EQ(Offer().IsEnable(), step.isOpen) << "at " << step.hours << " h";
    EXPECT_EQ(Offer().ReciveCnt(), step.taken) << "at " << step.hours << " h";
    EXPECT_EQ(Offer().EndTime(), start.AddHours(step.endsAt)) << "at " << step.hours << " h";
  }
}

TEST_F(EndlessOfferTest, PastItsEndTheLadderRepeatsTheStepsFromTheTwelfthOn) {
  struct Case {
    int index, count, step;
  };
  // With 15 steps the indices from 15 on go round 11, 12, 13, 14: index 16 gives 12 and index 19
  // is back at 11. With 12 steps the round is the single index 11.
  for (const Case c :
       {Case{3, 15, 3}, {14, 15, 14}, {15, 15, 11}, {16, 15, 12}, {19, 15, 11}, {12, 12, 11}, {40, 12, 11}}) {
    EXPECT_EQ(ModelEndlessOffer::FiltterIndex(c.index, c.count), c.step) << c.index << " of " << c.count;
  }
}

TEST_F(EndlessOfferTest, TheOfferOpensByItselfAfterTheThirdBattleOfARunOnAnotherDayOfTheMonth) {
  Offer().StartEndlessOffer();
  MoveClock(TimeSpan::FromDays(1));
  for (int battle = 1; battle <= 4; ++battle) {
    Offer().AddCompleteNum();
    EXPECT_EQ(Offer().IsFourceOpen(), battle == 3) << "after battle " << battle;
  }
}

TEST_F(EndlessOfferTest, ASavedCountOfStepsOrCyclesThatTheCalendarCouldNotGiveIsDamage) {
  const struct {
    const char* key;
    const char* stored;
    bool isDamage;
  } cases[] = {
      {ModelEndlessOffer::SaveKey, "345600", false},
      {ModelEndlessOffer::SaveKey, "-1", true},
      {ModelEndlessOffer::SaveKey, "-2147483648", true},
      {ModelEndlessOffer::SaveKey, "345601", true},
      {ModelEndlessOffer::SaveKey, R"("x")", true},
      {ModelEndlessOffer::LastCountSaveKey, "-3", false},
      {ModelEndlessOffer::LastCountSaveKey, "-1000001", true},
      {ModelEndlessOffer::LastCountSaveKey, "2147483647", true},
      {ModelEndlessOffer::LastCountSaveKey, "[1]", true},
  };
  for (const auto& [key, stored, isDamage] : cases) {
    EXPECT_EQ(IsDamageTo([] { Offer().ReciveCnt(); }, key, stored), isDamage) << key << " " << stored;
  }

  // The empty reader makes this call serve to store a count one below the cap. The first of the
  // two steps reaches the cap and the second must leave it there.
  ASSERT_FALSE(IsDamageTo([] {}, ModelEndlessOffer::SaveKey, std::to_string(ModelEndlessOffer::kMostSteps - 1)));
  for (int step = 0; step < 2; ++step) Offer().AddReciveCnt();
  EXPECT_EQ(Offer().ReciveCnt(), ModelEndlessOffer::kMostSteps);
}

}  // namespace
}  // namespace vesk
