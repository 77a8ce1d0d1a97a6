/// The start-up hook that lets the device receive push messages. The game itself does nothing with them.
#pragma once

#include "framework/RemoteConfig/RemoteServicesInit.h"

namespace vesk {

class CloudMessagingInit : public RemoteServicesOnInitBase {
 public:
  void OnRemoteServicesInited() override;
};

}  // namespace vesk
