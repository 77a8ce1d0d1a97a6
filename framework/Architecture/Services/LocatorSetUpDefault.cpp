#include "framework/Architecture/Services/LocatorSetUpDefault.h"

#include "engine/assets/Fields.h"
#include "framework/RemoteConfig/RemoteServicesInit.h"

namespace vesk {

void LocatorSetUpDefault::Describe(Fields& f) { f("remoteServicesInit", _remoteServicesInit); }

void LocatorSetUpDefault::_Initialize() { RegisterService(*_remoteServicesInit); }

}  // namespace vesk
