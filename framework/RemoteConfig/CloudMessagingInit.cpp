/*
 * Once the remote services are ready, subscribes to messages with callbacks that drop what they
 * are given.
 */
#include "framework/RemoteConfig/CloudMessagingInit.h"

#include "engine/Engine.h"
#include "platform/RemoteServices.h"
#include "platform/Services.h"

namespace vesk {

void CloudMessagingInit::OnRemoteServicesInited() {
  const auto ignore = [](const std::string&) {};
  Platform().remote->SubscribeToMessages(ignore, ignore);
}

}  // namespace vesk
