#include "game/Scripts/Notification/NotificatorWQ.h"

#include "engine/assets/Fields.h"
#include "framework/Notification/NotificationSettings.h"
#include "framework/UserProperty/UserProperty.h"
#include "framework/Util/DTTM.h"
#include "game/Scripts/Models/Missions/ModelHeroMission.h"
#include "game/Scripts/Models/Missions/ModelMissionProgress.h"
#include "game/Scripts/Models/Progress/ModelLevelOfStage.h"
#include "game/Scripts/PlayMode/PlayModeManager.h"

namespace vesk {
namespace {

bool HaveDailyMissionsBegun() { return !GetModel<ModelMissionProgress>().Data.IsFirst(); }

/// How far ahead the race's field is foreseen, in whole hours.
constexpr int kRaceForesightHours = 24;

struct RaceTop {
  int size;
  int id;
  const char* key;
};
constexpr RaceTop kRaceTops[] = {{5, NotificatorWQ::kRaceTop5Id, "notice_race_top_5"},
                                 {10, NotificatorWQ::kRaceTop10Id, "notice_race_top_10"},
                                 {25, NotificatorWQ::kRaceTop25Id, "notice_race_top_25"}};

}  // namespace

void NotificatorWQ::Describe(Fields& f) { f("notificationSettings", notificationSettings); }

void NotificatorWQ::Started() {
  if (ModelLevelOfStage::IsUnlockDungeon()) {
    notificationSettings->AddPushList(NotificationSetting::DungeonPush());
  } else {
    GetModel<ModelLevelOfStage>().Data.OnTimelineChanged.Add(this, &NotificatorWQ::OnTimelineChanged);
  }
  if (HaveDailyMissionsBegun()) {
    notificationSettings->AddPushList(NotificationSetting::DailyMissionPush());
  } else {
    UserProperty::OnEvent().Add(this, &NotificatorWQ::OnUserPropertyEvent);
  }
  notificationSettings->OnRegistering.Add(this, &NotificatorWQ::AddPush);
  playModeManager = PlayModeManager::Instance();
}

void NotificatorWQ::OnTimelineChanged() {
  if (!ModelLevelOfStage::IsUnlockDungeon()) return;
  notificationSettings->AddPushList(NotificationSetting::DungeonPush());
  GetModel<ModelLevelOfStage>().Data.OnTimelineChanged.Remove(this, &NotificatorWQ::OnTimelineChanged);
}

void NotificatorWQ::OnUserPropertyEvent(const UserPropertyEvent& event) {
  if (event.Name != UserPropertyEventKind::START || !HaveDailyMissionsBegun()) return;
  notificationSettings->AddPushList(NotificationSetting::DailyMissionPush());
  UserProperty::OnEvent().Remove(this, &NotificatorWQ::OnUserPropertyEvent);
}

void NotificatorWQ::AddPush() {
  // One id for all, so that only the last running mission in the map's order keeps its notice.
  for (const auto& [id, mission] : GetModel<ModelHeroMission>().Data.List) {
    if (mission.IsHide || mission.EndTime <= DTTM::Now()) continue;
    const DateTime endTime = mission.EndTime;
    notificationSettings->AddPushList({.ID = kHeroMissionId,
                                       .Content = {.Title = {"notice_mission_complete", ""}, .Body = std::nullopt},
                                       .FireTime = [endTime] { return endTime; }});
  }
  // A warning stands for the field of this pause alone: one from an earlier pause would tell of a drop that has
  // already come, or of a race that is over.
  for (const RaceTop& top : kRaceTops) notificationSettings->RemovePushList(top.id);
  if (PlayModeManager::IsJoinedRace()) AddRaceDropPush();
}

// Each warning fires as many hours after the scheduling as the hour of the drop it foresees.
void NotificatorWQ::AddRaceDropPush() {
  const int place = playModeManager ? playModeManager->GetSelfRankIndex() : -1;
  bool isIn[std::size(kRaceTops)];
  for (std::size_t i = 0; i < std::size(kRaceTops); ++i) isIn[i] = place < kRaceTops[i].size;
  const DateTime now = DTTM::Now();
  for (int hours = 1; hours <= kRaceForesightHours; ++hours) {
    const int foreseen = PlayModeManager::GetSelfRankIndex(now.AddHours(hours));
    if (foreseen < 0) continue;
    bool anyLeft = false;
    for (std::size_t i = 0; i < std::size(kRaceTops); ++i) {
      if (isIn[i] && foreseen >= kRaceTops[i].size) {
        notificationSettings->AddPushList({.ID = kRaceTops[i].id,
                                           .Content = {.Title = {kRaceTops[i].key, ""}, .Body = std::nullopt},
                                           .FireTime = [hours] { return NotificationSettings::Hour(hours); }});
        isIn[i] = false;
      }
      anyLeft = anyLeft || isIn[i];
    }
    if (!anyLeft) return;
  }
}

}  // namespace vesk
