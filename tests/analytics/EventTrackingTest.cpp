/*
 * Drives the event tracking with sample events and compares what the recorded services were told,
 * down to names, parameter order and value kinds. Events enter through EventTracking directly or
 * through a UserEventSender, and leave as structured events at the main service and as text lines
 * at the second and third. The records grow over a test, so a test that sends repeatedly clears
 * them or looks only at the last entry.
 */
#include "analytics/EventTracking.h"

#include "analytics/UserEventSender.h"
#include "framework/Ad/AdRevenuePaid.h"
#include "framework/Events/EventKind.h"
#include "framework/Events/GameEvent.h"
#include "framework/UserProperty/UserPropertyEvent.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RecordedServices.h"

namespace vesk {
namespace {

using Names = std::vector<std::string>;

class EventTrackingTest : public EngineTest {
 protected:
  RecordedServices recorded;
};

TEST_F(EventTrackingTest, EachVariantWhoseKeysAreAllThereAddsOneName) {
  // Each inner list is one variant, a pair of parameter key and label per part. The name follows
  // the order of the variant and not that of the parameters: rank 2, story 4, battle 1 still gives
  // Story_4_Rank_2_Battle_1.
  const EventNameVariants raceFinish{{{"story", "Story"}, {"rank", "Rank"}, {"battle", "Battle"}}};
  // A variant whose name shows the values alone: rune_id 7 and lv 2 give upgrade_rune_7_2.
  const EventNameVariants twoKeys{{{"rune_id", ""}, {"lv", ""}}};
  struct Case {
    std::string name;
    EventParams parameters;
    // A reference, so the lists above must outlive the table. The {} of the last case makes a
    // temporary, which aggregate initialisation keeps alive as long as the table itself.
    const EventNameVariants& variants;
    Names logged;
  };
  const Case cases[] = {
      {"SESSION_START", {{"count", 3}}, UserEventSender::HAS_COUNT(), {"SESSION_START", "SESSION_START_3"}},
      {"race_finish",
       {{"rank", 2}, {"story", 4}, {"battle", 1}},
       raceFinish,
       {"race_finish", "race_finish_Story_4_Rank_2_Battle_1"}},
      {"upgrade_rune", {{"rune_id", 7}, {"lv", 2}}, twoKeys, {"upgrade_rune", "upgrade_rune_7_2"}},
      // A missing key drops only its own variant; the event itself always goes.
      {"upgrade_rune", {{"rune_id", 7}}, twoKeys, {"upgrade_rune"}},
      {"no_variants", {{"count", 3}}, {}, {"no_variants"}},
  };
  for (const Case& c : cases) {
    // The names are compared as a whole list, so those of the case before must go first.
    recorded.main->events.clear();
    EventTracking::TrackMainAnalytics(c.name, c.parameters, c.variants);
    EXPECT_EQ(recorded.main->Names(), c.logged) << c.name;
  }
}

TEST_F(EventTrackingTest, UsagePropertyEventsGetTheirCountsAsNamesAndTheRewardItsName) {
  // Sends one counted event through a new sender and gives the names that the main service
  // received. The counts are the same for each call, so that only the name and the specific values
  // decide what differs.
  const auto send = [this](const char* name, EventParams specific) {
    recorded.main->events.clear();
    UserEventSender sender;
    sender.OnUserPropertyEvent(
        {.Name = name, .Total = 5, .CurrentSession = 2, .CurrentDay = 3, .SpecificKeyValues = std::move(specific)});
    return recorded.main->Names();
  };
  EXPECT_EQ(send("START_COUNT", {}),
            (Names{"START_COUNT", "START_COUNT_5", "START_COUNT_session_2", "START_COUNT_day_3"}));
  // The mode's values add no name of their own here, unlike the reward below, whose gems and 2
  // become REWARD_COUNT_gems_2.
  EXPECT_EQ(send("INTER_COUNT", {{"mode_name", std::string("battle")}, {"mode_inter_count", 2}}),
            (Names{"INTER_COUNT", "INTER_COUNT_5", "INTER_COUNT_session_2", "INTER_COUNT_day_3"}));
  EXPECT_EQ(
      send("REWARD_COUNT", {{"reward_name", std::string("gems")}, {"specific_reward_count", 2}}),
      (Names{"REWARD_COUNT", "REWARD_COUNT_5", "REWARD_COUNT_session_2", "REWARD_COUNT_day_3", "REWARD_COUNT_gems_2"}));
}

TEST_F(EventTrackingTest, ParametersKeepTheirOrderAndTheirKinds) {
  // The counts arrive as texts, except dayCount, which stays a number. Fields that the event below
  // leaves unset still appear, with 0 or Default, and the specific values come last, as texts too.
  const platform::AnalyticsParameters expected{
      {"segmentId", "b"}, {"levelMax", "4"},      {"totalCount", "5"}, {"sessionCount", "0"},
      {"dayCount", 0},    {"sessionNumber", "0"}, {"dayNumber", "0"},  {"currentScreen", "Default"},
      {"ratio", "0.5"},   {"flag", "true"}};
  EventTracking::TrackMainAnalytics(
      "START_COUNT", EventTracking::UserPropertyEventDic({.Name = "START_COUNT",
                                                          .SegmentID = "b",
                                                          .LevelMax = 4,
                                                          .Total = 5,
                                                          .SpecificKeyValues = {{"ratio", 0.5}, {"flag", true}}}));
  // Stops the test when nothing was recorded, since the next line indexes the list.
  ASSERT_EQ(recorded.main->events.size(), 1U);
  EXPECT_EQ(recorded.main->events[0].parameters, expected);

  // A double stays a double for the main service; the others see texts or fields in the same order.
  EventTracking::TrackAll("ltv", {{"value", 0.25}, {"lv", 2}, {"kind", std::string("a")}});
  // The START_COUNT event is still in the list, so the new one is at the back.
  EXPECT_EQ(recorded.main->events.back().parameters,
            (platform::AnalyticsParameters{{"value", 0.25}, {"lv", 2}, {"kind", "a"}}));
  // The text form writes each pair as key=value and ends each with a semicolon, the last one
  // included.
  EXPECT_EQ(recorded.second->lines.back(), "custom ltv value=0.25;lv=2;kind=a;");
  EXPECT_EQ(recorded.third->customs.back().parameters, recorded.main->events.back().parameters);
  EXPECT_EQ(EventTracking::ParseEventValues({{"rune_id", 3}, {"lv", 2}}), "rune_id=3;lv=2;");
  EXPECT_EQ(EventTracking::ParseEventValues({}), "");
}

TEST_F(EventTrackingTest, OnlyTheThreeProgressEventsOfABattleAreSent) {
  UserEventSender sender;
  // These kinds must leave no trace: neither an event at the main service nor a line at the
  // second.
  for (const char* name : {EventKind::RETIRE, EventKind::CLOSE_RESULT, EventKind::SPAWN_SOLDIER}) {
    sender.OnEvent({.Name = name, .Level = 4});
  }
  EXPECT_TRUE(recorded.main->events.empty());
  EXPECT_TRUE(recorded.second->lines.empty());

  // Levels are padded to four digits, 4 to 0004 and 12 to 0012, while the ID passes unchanged. The
  // coin amount is not set here and is sent as the number 0.
  sender.OnEvent({.Name = EventKind::COMPLETE, .MainLevel = 12, .Level = 4, .ID = "000_004"});
  EXPECT_EQ(recorded.main->events.at(0), (MainEvent{"GAME_COMPLETE",
                                                    {{"segmentId", ""},
                                                     {"level", "0004"},
                                                     {"main_level", "0012"},
                                                     {"id", "000_004"},
                                                     {"mode", "Normal"},
                                                     {"rewardedCoinAmount", 0}}}));
  // The second service hears of the battle twice, first as a progression and then as a custom
  // event with all the fields. The third does too, but its custom line records only the number of
  // parameters, here 6.
  EXPECT_EQ(recorded.second->lines, (Names{"progression 1 Normal 0004",
                                           "custom GAME_COMPLETE segmentId=;level=0004;main_level=0012;id=000_004;"
                                           "mode=Normal;rewardedCoinAmount=0;"}));
  EXPECT_EQ(recorded.third->lines, (Names{"progression 1 Normal 0004", "custom GAME_COMPLETE 6"}));
}

TEST_F(EventTrackingTest, APaidImpressionReachesEveryServiceInItsOwnForm) {
  // The currency, platform, unit and format stay unset, which is why those fields have no value in
  // the custom line further down.
  const auto impression = [](AdType type) {
    return AdRevenuePaid{.AdType = type, .AdSource = "net", .AdPlacement = "result", .Value = 0.5};
  };
  EventTracking::TrackAd(impression(AdType::Rewarded));
  EXPECT_EQ(recorded.main->Names(), Names{"ad_impression"});
  EXPECT_EQ(recorded.second->lines.at(0), "ad 1 net result");
  EXPECT_EQ(recorded.third->lines.at(0), "ad 1 net result");
  // The value of the impression goes out as a second event, after the impression itself, so it is
  // the last custom event.
  EXPECT_EQ(recorded.third->customs.back(), (MainEvent{"ltv_gain", {{"revenue_value", 0.5}, {"type", "reward"}}}));

  // A kind that the second service does not know reaches the others, with no type for its value.
  recorded.second->lines.clear();
  // Both lists are compared in full below, so the lines of the rewarded impression must not
  // remain.
  recorded.third->lines.clear();
  EventTracking::TrackAd(impression(AdType::MRec));
  // In place of its own ad line, the second service gets the whole impression as a custom event.
  EXPECT_EQ(recorded.second->lines, (Names{"custom adImpression ad_platform=;ad_source=net;ad_unit_name=;"
                                           "ad_placement=result;ad_format=;value=0.5;currency=;",
                                           "custom ltv_gain revenue_value=0.5;type=;"}));
  EXPECT_EQ(recorded.third->lines, (Names{"ad 3 net result", "custom adImpression 7", "custom ltv_gain 2"}));
}

}  // namespace
}  // namespace vesk
