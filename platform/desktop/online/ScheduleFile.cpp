/*
 * Gathers channels and scheduled notifications in memory and writes them, with the permission, as
 * one JSON document. The methods that change this state only set `_isChanged`, and `Commit` does
 * the writing, so many changes in a frame cost one write.
 */
#include "platform/desktop/online/ScheduleFile.h"

#include <fmt/core.h>
#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/MainThread.h"
#include "platform/desktop/storage/Files.h"

namespace vesk::platform {
namespace {

using Json = nlohmann::ordered_json;

/// As "2027-01-04T20:00:00", for a reader of the file.
std::string TextOf(std::int64_t ticks) {
  using namespace std::chrono;
  // Whole seconds only, as the division drops the rest. No time zone is applied or named in the
  // text.
  const sys_seconds time{seconds(ticks / Clock::kTicksPerSecond - Clock::kSecondsBefore1970)};
  // `floor` and not a cast, which rounds towards zero: one second before 1970 must fall on
  // 1969-12-31 at 23:59:59.
  const sys_days day = floor<days>(time);
  const year_month_day date(day);
  const hh_mm_ss clock(time - day);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                     clock.minutes().count(), clock.seconds().count());
}

// Without a `default` label, a compiler that checks switches can point out an enumerator that has
// no name here. The empty text is for values outside the enumeration.
const char* NameOf(NotificationImportance importance) {
  switch (importance) {
    case NotificationImportance::Low: return "low";
    case NotificationImportance::Default: return "default";
    case NotificationImportance::High: return "high";
  }
  return "";
}

const char* NameOf(NotificationPermission permission) {
  switch (permission) {
    case NotificationPermission::Pending: return "pending";
    case NotificationPermission::Granted: return "granted";
    case NotificationPermission::Denied: return "denied";
  }
  return "";
}

}  // namespace

void ScheduleFile::SetChannel(const NotificationChannel& channel) {
  // The id identifies a channel. Setting it again replaces the channel in its place, so the order
  // in the file stays that of first use.
  const auto same = std::ranges::find(_channels, channel.id, &NotificationChannel::id);
  if (same == _channels.end()) {
    _channels.push_back(channel);
  } else {
    *same = channel;
  }
  _isChanged = true;
}

void ScheduleFile::Schedule(const Notification& notification) {
  // Nothing is compared, so scheduling the same notification twice lists it twice.
  _scheduled.push_back(notification);
  _isChanged = true;
}

void ScheduleFile::CancelAllScheduled() {
  _scheduled.clear();
  _isChanged = true;
}

void ScheduleFile::RequestPermission() {
  // Until the posted call runs, `Permission` still answers `Pending`. The call marks a change
  // itself, so the grant reaches the file with the next `Commit`.
  _mainThread.Post([this] {
    _permission = NotificationPermission::Granted;
    _isChanged = true;
  });
}

void ScheduleFile::Commit() {
  // The flag is cleared before the write, so after a failure the file is tried again only once
  // something else changes.
  if (!std::exchange(_isChanged, false)) return;
  Json channels = Json::array();
  for (const NotificationChannel& channel : _channels) {
    channels.push_back({{"id", channel.id},
                        {"name", channel.name},
                        {"description", channel.description},
                        {"importance", NameOf(channel.importance)}});
  }
  Json scheduled = Json::array();
  for (const Notification& notification : _scheduled) {
    Json entry = {{"channel", notification.channelId}, {"title", notification.title}};
    // A notification without a body gets no such member, while an empty body is written as "".
    if (notification.body) entry["body"] = *notification.body;
    entry["smallIcon"] = notification.smallIcon;
    entry["largeIcon"] = notification.largeIcon;
    entry["fireTime"] = TextOf(notification.fireTime);
    entry["badge"] = notification.badge;
    scheduled.push_back(std::move(entry));
  }
  // `ordered_json` keeps the members in the order given here.
  const Json file = {{"permission", NameOf(_permission)}, {"channels", channels}, {"scheduled", scheduled}};
  try {
    create_directories(_file.parent_path());
    // Invalid UTF-8 is replaced because the exception that `dump` would otherwise throw is not a
    // `std::system_error` and would pass the handler below. `WriteWhole` renames a finished draft
    // into place, so a reader does not meet half a file.
    files::WriteWhole(_file, file.dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
  } catch (const std::system_error& error) {
    // Warns once in the object's life, so a disk that stays full does not fill the log.
    if (!std::exchange(_hasWarned, true))
      Log(LogLevel::Warning, "Cannot write " + _file.string() + ": " + error.what());
  }
}

}  // namespace vesk::platform
