/// Local notifications as a file: the channels and the notifications that are scheduled, rewritten whole at the end of
/// a frame that changed them. Nothing is ever shown, so none is displayed, and permission is granted on the next frame.
#pragma once

#include <filesystem>
#include <vector>

#include "platform/Notifications.h"

namespace vesk::platform {

class MainThread;

class ScheduleFile : public Notifications {
 public:
  ScheduleFile(std::filesystem::path file, MainThread& mainThread) : _file(std::move(file)), _mainThread(mainThread) {}

  void SetChannel(const NotificationChannel& channel) override;
  void Schedule(const Notification& notification) override;
  void CancelAllDisplayed() override {}
  void CancelAllScheduled() override;
  void RequestPermission() override;
  NotificationPermission Permission() const override { return _permission; }
  void Commit() override;

 private:
  std::filesystem::path _file;
  MainThread& _mainThread;
  std::vector<NotificationChannel> _channels;
  std::vector<Notification> _scheduled;
  NotificationPermission _permission = NotificationPermission::Pending;
  bool _isChanged = false;
  bool _hasWarned = false;
};

}  // namespace vesk::platform
