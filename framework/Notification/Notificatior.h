/// The framework's notifier: asks for permission once, and at every pause cancels all notifications and schedules
/// the current set. It lives on a start-up object for the whole run.
#pragma once

#include "engine/core/Routine.h"
#include "framework/Architecture/SingletonBehaviour.h"

namespace vesk {

class NotificationSettings;

class Notificatior : public SingletonBehaviour<Notificatior> {
 public:
  void Describe(Fields& f) override;

 private:
  void Started() override;
  void Paused(bool paused) override;
  Routine AskPermission();

  Ref<NotificationSettings> _settings;
};

}  // namespace vesk
