#include "framework/Architecture/Services/LocatorSetUpDefault.h"

#include "engine/assets/Fields.h"
#include "framework/Ad/AdInitBase.h"
#include "framework/RemoteConfig/RemoteServicesInit.h"

namespace vesk {

void LocatorSetUpDefault::Describe(Fields& f) {
  f("ad", _ad);
  f("remoteServicesInit", _remoteServicesInit);
}

void LocatorSetUpDefault::_Initialize() {
  RegisterService(*_ad);
  RegisterService(*_remoteServicesInit);
}

}  // namespace vesk
