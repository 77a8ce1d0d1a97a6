/*
 * Stays alive across scenes, asks for permission at its start, and at a pause has the settings
 * replace the scheduled notifications. In Paused the game adds its entries first, then the old set
 * goes, then the new one is registered.
 */
#include "framework/Notification/Notificatior.h"

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"
#include "framework/Notification/NotificationSettings.h"
#include "platform/Notifications.h"

namespace vesk {

void Notificatior::Describe(Fields& f) { f("settings", _settings); }

void Notificatior::Started() {
  GetNode().KeepAcrossScenes();
  Run(AskPermission());
}

Routine Notificatior::AskPermission() {
  // The answer changes nothing here: the device decides whether the notifications show.
  Platform().notifications->RequestPermission();
  while (Platform().notifications->Permission() == platform::NotificationPermission::Pending) co_await NextFrame{};
}

void Notificatior::Paused(bool paused) {
  if (!paused) return;
  _settings->OnRegistering.Raise();
  // After the registration this would cancel the set just scheduled.
  _settings->CancelAllNotification();
  _settings->RegisterNotifications();
}

}  // namespace vesk
