/// The local notifications of the game: the channel, the small icons, the preset reminders that rotate from one pause
/// to the next, and the entries that the game adds while it runs. At each pause all of them are scheduled anew.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/DateTime.h"
#include "engine/core/Signal.h"

namespace vesk {

/// A text key, shown in the language of the moment it is scheduled, with a sign on either side. The signs are the
/// same in every language, and no font of the game need draw them.
struct NotificationText {
  std::string Key;
  std::string Sign;
};

struct NotificationContent {
  NotificationText Title;
  /// None leaves the body out; an empty key gives an empty body.
  std::optional<NotificationText> Body;
};

struct NotificationData {
  /// Adding an entry first removes those of the same id; -1 replaces nothing.
  int ID = -1;
  NotificationContent Content;
  /// Asked anew at every registration, in local time.
  std::function<DateTime()> FireTime;
};

class NotificationSettings : public Asset {
 public:
  static constexpr char LARGE_ICON[] = "icon_l";

  void Describe(Fields& f) override;

  void AddPushList(NotificationData data);
  void RemovePushList(int id);

  /// The next preset list, which moves the rotation on by one.
  std::vector<NotificationData> PushList();
  /// The next small icon, which moves its rotation on by one.
  std::string GetSmallIcon();

  /// Schedules the rotating list and the added entries on the channel, leaving out those already past.
  void RegisterNotifications();
  void CancelAllNotification();
  void DoNotification(const NotificationData& data, const std::string& smallIcon, const std::string& largeIcon);

  static DateTime Hour(double hours) { return DateTime::Now().AddHours(hours); }
  static double MinuteToHour(double minutes) { return minutes / 60; }

  const std::vector<NotificationData>& AddedPushList() const { return _addedPushList; }

  /// Raised at a pause before anything is registered, so that the game adds its entries in time.
  Signal<> OnRegistering;

 private:
  std::vector<std::string> sIcons;
  std::string _channelId;
  std::vector<NotificationData> _addedPushList;
};

/// The preset entries.
namespace NotificationSetting {

const std::vector<std::vector<NotificationData>>& PushLists();
const NotificationData& DailyMissionPush();
const NotificationData& DungeonPush();
/// Appended to every rotating list.
const std::vector<NotificationData>& AddPushList();

}  // namespace NotificationSetting

}  // namespace vesk
