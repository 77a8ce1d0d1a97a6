/// Local notifications: one or more channels, notifications scheduled on them, and the player's permission.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vesk::platform {

enum class NotificationImportance { Low, Default, High };
enum class NotificationPermission { Pending, Granted, Denied };

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  NotificationImportance importance = NotificationImportance::Default;
};

struct Notification {
  std::string channelId;
  std::string title;
  /// None is not the same as an empty text: the body line is left out.
  std::optional<std::string> body;
  std::string smallIcon;
  std::string largeIcon;
  /// Local wall time, in 100 ns ticks from year 1.
  std::int64_t fireTime = 0;
  int badge = 0;
};

class Notifications {
 public:
  virtual ~Notifications() = default;

  /// Creates the channel, or updates the one of that id.
  virtual void SetChannel(const NotificationChannel& channel) = 0;
  virtual void Schedule(const Notification& notification) = 0;
  virtual void CancelAllDisplayed() = 0;
  virtual void CancelAllScheduled() = 0;

  /// The answer comes on a later frame; until then `Permission` is pending.
  virtual void RequestPermission() = 0;
  virtual NotificationPermission Permission() const = 0;

  /// Ends a frame: makes the schedule of this frame the device's.
  virtual void Commit() = 0;
};

}  // namespace vesk::platform
