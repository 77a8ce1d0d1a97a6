/// Starts and registers the framework's services. None of them is awaited.
#pragma once

#include "engine/core/Ref.h"
#include "framework/Architecture/Services/LocatorSetUpBase.h"

namespace vesk {

class AdInitBase;
class RemoteServicesInit;

class LocatorSetUpDefault : public LocatorSetUpBase {
 public:
  void Describe(Fields& f) override;

 private:
  void _Initialize() override;

  Ref<AdInitBase> _ad;
  Ref<RemoteServicesInit> _remoteServicesInit;
};

}  // namespace vesk
