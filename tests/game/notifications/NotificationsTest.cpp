/*
 * Checks which local notifications are planned when the game is paused. Each test sets up the
 * models, starts the notifiers at 20:00 on a fixed day, pauses, and then reads fire times by title
 * from a recording notification service. Every pause replaces the earlier plan, so tests pause
 * repeatedly to show that nothing piles up. Expected times are written out in full and hold only
 * for that clock.
 */
#include "engine/core/DateTime.h"
#include "framework/CloudSave/Preferences.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/UserProperty/UserProperty.h"
#include "framework/Util/DTTM.h"
#include "game/Scripts/Models/Missions/ModelHeroMission.h"
#include "game/Scripts/Models/Missions/ModelMissionProgress.h"
#include "game/Scripts/Models/Progress/ModelLevelOfStage.h"
#include "game/Scripts/Models/Progress/ModelRaceProgress.h"
#include "game/Scripts/PlayMode/PlayModeManager.h"
#include "tests/support/ModelsTest.h"
#include "tests/support/RecordedServices.h"

namespace vesk {
namespace {

using Times = std::vector<std::string>;

class NotificationsTest : public ModelsTest {
 protected:
  /// The launch is at 09:00, and the pauses come at 20:00 on that day.
  NotificationsTest() { MoveClock(TimeSpan::FromHours(11)); }

  // The modes text goes in front of the notifiers, for tests that also need a PlayModeManager. The
  // clock is set after the frames have run, so that any time they took does not shift the expected
  // fire times away from 20:00.
  void StartNotifiers(const std::string& modes = "") {
    LoadScene(modes + R"(<node><Notificatior settings="notifications/settings"/></node>
                 <node><NotificatorWQ notificationSettings="notifications/settings"/></node>)");
    Frames();
    MoveClock(DateTime::Today().AddHours(20) - DateTime::Now());
  }

  // Resumes straight away, so that the next call is a new change into pause and the notifiers plan
  // again.
  void Pause() {
    GetApplication().GetEngine().SetPaused(true);
    GetApplication().GetEngine().SetPaused(false);
  }

  // Matches the whole title, emoji included, and keeps the order of scheduling. An empty result
  // means that nothing with this title is planned.
  Times Scheduled(std::string_view title) const {
    Times times;
    for (const platform::Notification& notification : recorded.notifications->scheduled) {
      if (notification.title == title) times.push_back(DateTime(notification.fireTime).ToText());
    }
    return times;
  }

  static constexpr char kComeBack[] = "⚔️New battlefield awaits!⚔️";
  static constexpr char kDailyMissions[] = "✨You have new daily missions challenge!✨";
  static constexpr char kDungeon[] = "🔥You can challenge the dungeon!🔥";
  static constexpr char kMissionComplete[] = "Mission Complete!";
  RecordedServices recorded;
};

TEST_F(NotificationsTest, APausePlansAWeekOfComeBackRemindersAndTomorrowsMissions) {
  // Set before the notifiers start, so the missions count as begun and their reminder is there
  // from the first pause.
  GetModel<ModelMissionProgress>().Data.LastSetAt = DateTime(2027, 1, 3, 6);
  // The pause is at 20:00 on 4 January. The first reminder comes 12 hours later, the others at 24
  // hours and then daily up to the seventh day. The offset is taken off each of them, so 30 turns
  // 08:00 into 07:30.
  const struct {
    int offsetMinutes;
    Times comeBack;
  } rows[] = {
      {0,
       {"2027-01-05T08:00:00", "2027-01-05T20:00:00", "2027-01-06T20:00:00", "2027-01-07T20:00:00",
        "2027-01-08T20:00:00", "2027-01-09T20:00:00", "2027-01-10T20:00:00", "2027-01-11T20:00:00"}},
      {30,
       {"2027-01-05T07:30:00", "2027-01-05T19:30:00", "2027-01-06T19:30:00", "2027-01-07T19:30:00",
        "2027-01-08T19:30:00", "2027-01-09T19:30:00", "2027-01-10T19:30:00", "2027-01-11T19:30:00"}},
  };
  StartNotifiers();
  for (const auto& row : rows) {
    GameConstant::Get().NotificationOffsetMinutes = row.offsetMinutes;
    Pause();
    EXPECT_EQ(Scheduled(kComeBack), row.comeBack) << row.offsetMinutes;
    // The mission reminder stays at 06:00 in both rounds: the offset does not apply to it.
    EXPECT_EQ(Scheduled(kDailyMissions), Times{"2027-01-05T06:00:00"}) << row.offsetMinutes;
    // Eight come-back reminders and one for the missions. The second round has nine as well, since
    // the first plan was dropped.
    EXPECT_EQ(recorded.notifications->scheduled.size(), 9U);
  }
  const platform::Notification& first = recorded.notifications->scheduled.front();
  EXPECT_EQ(first.channelId, "regularly");
  EXPECT_EQ(first.body, "💪battle with powerful soldiers!💪");
  // An empty body is still a body here, unlike the hero mission notice, which has none.
  EXPECT_EQ(recorded.notifications->scheduled.back().body, "");
  EXPECT_EQ(recorded.notifications->channels.back().importance, platform::NotificationImportance::High);
  EXPECT_EQ(recorded.notifications->displayedCancels, 2);
  // Each registration moves both rotations on.
  EXPECT_EQ(Preferences::GetInt("PUSH_INDEX"), 2);
  EXPECT_EQ(Preferences::GetInt("PUSH_ICON_INDEX"), 2);
}

TEST_F(NotificationsTest, TheMissionReminderWaitsForTheFirstBattleAfterTheMissionsBegin) {
  StartNotifiers();
  Pause();
  EXPECT_EQ(Scheduled(kDailyMissions), Times{});

  const UserPropertyEvent start{.Name = UserPropertyEventKind::START};
  // This battle starts before the missions are set, so it must not count later on.
  UserProperty::OnEvent().Raise(start);
  GetModel<ModelMissionProgress>().Data.LastSetAt = DateTime::Now();
  // Completing a battle after the missions are set is not enough either; the reminder waits for a
  // START.
  UserProperty::OnEvent().Raise({.Name = UserPropertyEventKind::COMPLETE});
  Pause();
  EXPECT_EQ(Scheduled(kDailyMissions), Times{});

  UserProperty::OnEvent().Raise(start);
  // A second start must not lead to a second reminder.
  UserProperty::OnEvent().Raise(start);
  Pause();
  EXPECT_EQ(Scheduled(kDailyMissions), Times{"2027-01-05T06:00:00"});
}

TEST_F(NotificationsTest, TheDungeonReminderWaitsForTheStoryThatOpensTheDungeonAndComesOnce) {
  LevelOfStageData& stage = GetModel<ModelLevelOfStage>().Data;
  StartNotifiers();
  Pause();
  EXPECT_EQ(Scheduled(kDungeon), Times{});

  // The second story opens the dungeon; the story after it must not add a second reminder.
  stage.NextTimeline();
  Pause();
  EXPECT_EQ(Scheduled(kDungeon), Times{"2027-01-05T20:00:00"});
  stage.NextTimeline();
  Pause();
  EXPECT_EQ(Scheduled(kDungeon), Times{"2027-01-05T20:00:00"});
}

TEST_F(NotificationsTest, AnOpenDungeonIsRemindedFromTheFirstPause) {
  // The story is past the opening one before the notifiers start, so no change of story happens
  // while they run; they have to read the state they find.
  GetModel<ModelLevelOfStage>().Data.Timeline = 3;
  StartNotifiers();
  Pause();
  EXPECT_EQ(Scheduled(kDungeon), Times{"2027-01-05T20:00:00"});
}

TEST_F(NotificationsTest, OnlyTheLastRunningHeroMissionKeepsANotice) {
  HeroMissionProgressDatas& missions = GetModel<ModelHeroMission>().Data;
  const DateTime now = DateTime::Now();
  // At 20:00, mission 2 ends at 01:00 and is the latest that counts. Mission 3 ends later but is
  // hidden, and mission 4 ended an hour ago.
  missions.Add(1, {.EndTime = now.AddHours(2)});
  missions.Add(2, {.EndTime = now.AddHours(5)});
  missions.Add(3, {.EndTime = now.AddHours(9), .IsHide = true});
  missions.Add(4, {.EndTime = now.AddHours(-1)});
  StartNotifiers();
  Pause();
  // The second pause must leave a single notice, not one for each pause.
  Pause();
  EXPECT_EQ(Scheduled(kMissionComplete), Times{"2027-01-05T01:00:00"});
  EXPECT_FALSE(recorded.notifications->scheduled.back().body.has_value());

  // Once it has ended, nothing of it is scheduled.
  MoveClock(TimeSpan::FromHours(6));
  Pause();
  EXPECT_EQ(Scheduled(kMissionComplete), Times{});
}

TEST_F(NotificationsTest, ARaceWarnsOnceOfEachTopThatThePlayerIsForeseenToDropOutOfWithinADay) {
  StartNotifiers(R"(<node><PlayModeManager/></node>)");
  const struct {
    int size;
    const char* title;
  } tops[] = {{5, "You have dropped out of the Top 5!"},
              {10, "You have dropped out of the Top 10!"},
              {25, "You have dropped out of the Top 25!"}};
  Pause();
  for (const auto& top : tops) EXPECT_EQ(Scheduled(top.title), Times{}) << "outside a race";

  PlayModeManager::ActivateEvent();
  GetModel<ModelRaceProgress>().Data.SetLatestEvent(DTTM::Now(), DTTM::Now().AddHours(48));
  PlayModeManager::Instance()->JoinRace();
  // The player has to hold first place here, or some of the three warnings would have nothing left
  // to foresee.
  ASSERT_EQ(PlayModeManager::Instance()->GetSelfRankIndex(), 0);
  // A second pause replaces the warnings of the first rather than adding to them.
  Pause();
  Pause();
  const DateTime now = DateTime::Now();
  for (const auto& top : tops) {
    const Times times = Scheduled(top.title);
    ASSERT_EQ(times.size(), 1U) << top.size;
    // The warning comes at the first whole hour at which the field is foreseen to have passed the player.
    const DateTime fire = *DateTime::Parse(times[0]);
    // The half rounds to the nearest hour, where a plain cast would cut a value just under a whole
    // hour down to the one before.
    const int hours = static_cast<int>((fire - now).TotalHours() + 0.5);
    ASSERT_GE(hours, 1) << top.size;
    ASSERT_LE(hours, 24) << top.size;
    // Rank indexes count from 0, so an index of 5 is already outside the top 5. The forecast must
    // reach the size at the hour of the warning and still be below it one hour earlier, which
    // proves that the hour is the first.
    EXPECT_GE(PlayModeManager::GetSelfRankIndex(DTTM::Now().AddHours(hours)), top.size) << hours;
    EXPECT_LT(PlayModeManager::GetSelfRankIndex(DTTM::Now().AddHours(hours - 1)), top.size) << hours;
  }

  // Out of the top 5 already, the player is not warned of it again; once the race is left, of nothing.
  MoveClock(TimeSpan::FromHours(20));
  // Brings the stored field up to the moved clock; the rank read next comes from that field and
  // not from the forecast.
  PlayModeManager::Instance()->UpdateOnlineStates();
  ASSERT_GE(PlayModeManager::Instance()->GetSelfRankIndex(), 5);
  Pause();
  EXPECT_EQ(Scheduled(tops[0].title), Times{});
  // Leaves through the model alone, so the next pause has to notice by itself that the race is no
  // longer joined.
  GetModel<ModelRaceProgress>().Data.Leave();
  Pause();
  for (const auto& top : tops) EXPECT_EQ(Scheduled(top.title), Times{}) << "after the race";
}

}  // namespace
}  // namespace vesk
