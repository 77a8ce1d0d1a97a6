/// How each outside service has been told to behave. It holds over launches, as a bad network would.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/ServiceMode.h"

namespace vesk {

class ServiceModes {
 public:
  /// An unknown name is a `PlayError`.
  void Set(std::string_view service, platform::ServiceMode mode);
  /// Hands the modes to the running game's services.
  void Apply() const;

 private:
  std::map<std::string, platform::ServiceMode> _modes;
};

}  // namespace vesk
