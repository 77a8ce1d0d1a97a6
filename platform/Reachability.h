/// Whether the device has a network of any kind.
#pragma once

#include "platform/ServiceMode.h"

namespace vesk::platform {

class Reachability {
 public:
  virtual ~Reachability() = default;

  virtual bool IsReachable() const = 0;
  virtual void SetMode(ServiceMode mode) = 0;
};

}  // namespace vesk::platform
