/// The game's notifier: adds the dungeon reminder once the dungeon is open, the daily-mission reminder once the
/// missions have begun, and before each pause's scheduling a notice for the hero mission that ends last and, in a
/// race, a warning for each of the top 5, 10 and 25 that the player is foreseen to drop out of within a day.
#pragma once

#include "framework/Architecture/SingletonBehaviour.h"

namespace vesk {

class NotificationSettings;
class PlayModeManager;
struct UserPropertyEvent;

class NotificatorWQ : public Component {
 public:
  static constexpr int kHeroMissionId = 101;
  /// The warnings for the top 5, 10 and 25, each replacing its own of the pause before.
  static constexpr int kRaceTop5Id = 102;
  static constexpr int kRaceTop10Id = 103;
  static constexpr int kRaceTop25Id = 104;

  void Describe(Fields& f) override;

  /// The game's entries that depend on the moment: run before each pause's scheduling, and at the quit.
  void AddPush();

 private:
  void Started() override;
  void Quitting() override { AddPush(); }
  void OnTimelineChanged();
  void OnUserPropertyEvent(const UserPropertyEvent& event);
  void AddRaceDropPush();

  Ref<NotificationSettings> notificationSettings;
  Ref<PlayModeManager> playModeManager;
};

}  // namespace vesk
