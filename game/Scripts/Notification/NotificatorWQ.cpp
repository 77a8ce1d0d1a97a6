#include "game/Scripts/Notification/NotificatorWQ.h"

#include "engine/assets/Fields.h"
#include "framework/Notification/NotificationSettings.h"
#include "framework/UserProperty/UserProperty.h"
#include "framework/Util/DTTM.h"
#include "game/Scripts/Models/Missions/ModelHeroMission.h"
#include "game/Scripts/Models/Missions/ModelMissionProgress.h"
#include "game/Scripts/Models/Progress/ModelLevelOfStage.h"

namespace vesk {
namespace {

bool HaveDailyMissionsBegun() { return !GetModel<ModelMissionProgress>().Data.IsFirst(); }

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
}

}  // namespace vesk
