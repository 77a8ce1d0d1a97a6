/// The game's notifier: adds the dungeon reminder once the dungeon is open, the daily-mission reminder once the
/// missions have begun, and before each pause's scheduling a notice for the hero mission that ends last.
#pragma once

#include "framework/Architecture/SingletonBehaviour.h"

namespace vesk {

class NotificationSettings;
struct UserPropertyEvent;

class NotificatorWQ : public Component {
 public:
  static constexpr int kHeroMissionId = 101;

  void Describe(Fields& f) override;

  /// The game's entries that depend on the moment: run before each pause's scheduling, and at the quit.
  void AddPush();

 private:
  void Started() override;
  void Quitting() override { AddPush(); }
  void OnTimelineChanged();
  void OnUserPropertyEvent(const UserPropertyEvent& event);

  Ref<NotificationSettings> notificationSettings;
};

}  // namespace vesk
