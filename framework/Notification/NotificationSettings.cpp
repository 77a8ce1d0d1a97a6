/*
 * Plans the local notifications of one pause: takes a small icon and a preset list from two
 * rotations, then schedules that list and the entries added while the game runs. Each rotation is
 * a counter in the preferences that picks a number from a list in GameConstant; that number,
 * wrapped, is the position among the icons or preset lists. Entries hold text keys and functions,
 * so wording and time are settled only when they are scheduled.
 */
#include "framework/Notification/NotificationSettings.h"

#include <limits>

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "framework/CloudSave/Preferences.h"
#include "framework/Localize/Localizer.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "platform/Notifications.h"

namespace vesk {
namespace {

// The sword has its variation selector, so that it shows as a picture.
constexpr char kSword[] = "\u2694\uFE0F";
constexpr char kFlexedBiceps[] = "\U0001F4AA";
constexpr char kSparkles[] = "\u2728";
constexpr char kFire[] = "\U0001F525";

constexpr char kPushIndexKey[] = "PUSH_INDEX";
constexpr char kPushIconIndexKey[] = "PUSH_ICON_INDEX";

/// The come-back reminders, so many hours after the pause.
constexpr double kComeBackHours[] = {12, 24, 48, 72, 96, 120, 144, 168};

/// Never negative, so that a counter that wrapped still picks an entry. An empty list reads as holding 0.
int Pick(const std::vector<int>& list, int counter) {
  if (list.empty()) return 0;
  const int size = static_cast<int>(list.size());
  // The remainder takes the sign of the counter, hence the second step: in a list of 3, counter 4
  // gives position 1, and -1 gives (-1 + 3) % 3 = 2.
  return list[static_cast<std::size_t>(((counter % size) + size) % size)];
}

// The size is a divisor and must not be 0. The index may be any number a list in GameConstant
// holds: with 3 icons, 5 and -1 both give 2.
std::size_t Wrap(int index, std::size_t size) {
  const int count = static_cast<int>(size);
  return static_cast<std::size_t>(((index % count) + count) % count);
}

/// Moves the counter on, and gives its value before. Only the counter's place in a list matters, so it starts again
/// before it would leave an `int`; one below nought is damage.
int TakeCounter(const char* key) {
  const int counter = Preferences::GetInt(key, 0, 0, std::numeric_limits<int>::max());
  Preferences::SetInt(key, counter < std::numeric_limits<int>::max() ? counter + 1 : 0);
  return counter;
}

std::string TextOf(const NotificationText& text) {
  // Without this an empty key would be looked up like any other, and the signs would still stand
  // around the result.
  if (text.Key.empty()) return {};
  return text.Sign + Localizer::Localize(text.Key) + text.Sign;
}

std::vector<NotificationData> ComeBackReminders() {
  std::vector<NotificationData> list;
  for (const double hours : kComeBackHours) {
    list.push_back(
        {.ID = -1,
         .Content = {.Title = {"notice_come_back", kSword}, .Body = {{"notice_come_back_body", kFlexedBiceps}}},
         .FireTime = [hours] {
           // The offset makes a reminder earlier: 12 hours with an offset of 30 minutes gives 11.5
           // hours from now. It is read at each call, so the list, which is built once, still
           // follows the current value.
           const double offset = GameConstant::Get().NotificationOffsetMinutes;
           return NotificationSettings::Hour(hours - NotificationSettings::MinuteToHour(offset));
         }});
  }
  return list;
}

}  // namespace

void NotificationSettings::Describe(Fields& f) {
  f("sIcons", sIcons);
  f("channelId", _channelId);
  // GetSmallIcon divides by the number of icons, so there has to be one.
  f.Check(!sIcons.empty(), "sIcons needs at least one small icon");
  f.Check(!_channelId.empty(), "channelId may not be empty");
}

// An entry stays for later registrations until its id is removed or added again. One with -1
// cannot be removed that way, and stays as long as this object does.
void NotificationSettings::AddPushList(NotificationData data) {
  RemovePushList(data.ID);
  _addedPushList.push_back(std::move(data));
}

void NotificationSettings::RemovePushList(int id) {
  if (id == -1) return;
  std::erase_if(_addedPushList, [id](const NotificationData& data) { return data.ID == id; });
}

std::vector<NotificationData> NotificationSettings::PushList() {
  const auto& lists = NotificationSetting::PushLists();
  const int chosen = Pick(GameConstant::Get().NotificationList, TakeCounter(kPushIndexKey));
  // A copy, because the extra presets are appended to it while the source is shared by all calls.
  // With a single preset list, any chosen number wraps to 0.
  std::vector<NotificationData> list = lists[Wrap(chosen, lists.size())];
  const auto& added = NotificationSetting::AddPushList();
  list.insert(list.end(), added.begin(), added.end());
  return list;
}

std::string NotificationSettings::GetSmallIcon() {
  const int chosen = Pick(GameConstant::Get().NotificationIconList, TakeCounter(kPushIconIndexKey));
  return sIcons[Wrap(chosen, sIcons.size())];
}

void NotificationSettings::RegisterNotifications() {
  // The channel is set before anything is scheduled, since the notifications name it by its id.
  Platform().notifications->SetChannel({.id = _channelId,
                                        .name = _channelId,
                                        .description = _channelId,
                                        .importance = platform::NotificationImportance::High});
  // Taken once for the whole registration, so that the notifications of one pause share an icon
  // and the rotation moves by one, not by one for each entry.
  const std::string smallIcon = GetSmallIcon();
  for (const NotificationData& data : PushList()) DoNotification(data, smallIcon, LARGE_ICON);
  for (const NotificationData& data : _addedPushList) DoNotification(data, smallIcon, LARGE_ICON);
}

// Clears both what is on display and what is still to come. RegisterNotifications cancels nothing
// itself, so this has to run before it, or the earlier set would remain beside the new one.
void NotificationSettings::CancelAllNotification() {
  Platform().notifications->CancelAllDisplayed();
  Platform().notifications->CancelAllScheduled();
}

void NotificationSettings::DoNotification(const NotificationData& data, const std::string& smallIcon,
                                          const std::string& largeIcon) {
  // Asked once, so that the test and the schedule use the same moment. The entry must hold a
  // function: calling an empty one throws.
  const DateTime fireTime = data.FireTime();
  if (fireTime < DateTime::Now()) return;
  const NotificationContent& content = data.Content;
  std::optional<std::string> body;
  if (content.Body) body = TextOf(*content.Body);
  Platform().notifications->Schedule({.channelId = _channelId,
                                      .title = TextOf(content.Title),
                                      .body = std::move(body),
                                      .smallIcon = smallIcon,
                                      .largeIcon = largeIcon,
                                      .fireTime = fireTime.Ticks(),
                                      .badge = 1});
}

namespace NotificationSetting {

// Built at the first call and kept. The outer list has one element, the come-back reminders.
const std::vector<std::vector<NotificationData>>& PushLists() {
  static const std::vector<std::vector<NotificationData>> lists{ComeBackReminders()};
  return lists;
}

// Thirty hours from the start of today is 6:00 tomorrow, so the moment still lies ahead whenever
// it is asked for.
const NotificationData& DailyMissionPush() {
  static const NotificationData data{.ID = -1,
                                     .Content = {.Title = {"notice_daily_missions", kSparkles}, .Body = {{}}},
                                     .FireTime = [] { return DateTime::Today().AddHours(30); }};
  return data;
}

// Forty-four hours from the start of today is 20:00 tomorrow.
const NotificationData& DungeonPush() {
  static const NotificationData data{.ID = -1,
                                     .Content = {.Title = {"notice_dungeon", kFire}, .Body = {{}}},
                                     .FireTime = [] { return DateTime::Today().AddHours(44); }};
  return data;
}

// The list is empty, so PushList adds nothing to the chosen presets.
const std::vector<NotificationData>& AddPushList() {
  static const std::vector<NotificationData> list;
  return list;
}

}  // namespace NotificationSetting

}  // namespace vesk
