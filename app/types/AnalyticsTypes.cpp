#include "analytics/AttributionConnect.h"
#include "analytics/UserEventSender.h"
#include "app/types/Types.h"
#include "engine/assets/TypeRegistry.h"
#include "game/Scripts/Analytics/EventSenderWQ.h"

namespace vesk {

void AddAnalyticsTypes(TypeRegistry& types) { types.Add<UserEventSender, AttributionConnect, EventSenderWQ>(); }

}  // namespace vesk
