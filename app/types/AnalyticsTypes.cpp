/*
 * Registers the senders of user events and the classes for notifications, six types from six
 * headers.
 */
#include "analytics/AttributionConnect.h"
#include "analytics/UserEventSender.h"
#include "app/types/Types.h"
#include "engine/assets/TypeRegistry.h"
#include "framework/Notification/NotificationSettings.h"
#include "framework/Notification/Notificatior.h"
#include "game/Scripts/Analytics/EventSenderWQ.h"
#include "game/Scripts/Notification/NotificatorWQ.h"

namespace vesk {

void AddAnalyticsTypes(TypeRegistry& types) {
  types.Add<UserEventSender, AttributionConnect, EventSenderWQ>();
  // Notificatior and NotificatorWQ are two classes with different spellings, so take care when
  // searching for either.
  types.Add<NotificationSettings, Notificatior, NotificatorWQ>();
}

}  // namespace vesk
