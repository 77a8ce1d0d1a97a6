/// The install-attribution service, which learns where the player came from and what they went on to do.
#pragma once

#include <string>

#include "platform/Analytics.h"

namespace vesk::platform {

class Attribution : public DataService {
 public:
  /// Connects the client of that key. It may be called again; each call connects anew.
  virtual void Connect(const std::string& apiKey) = 0;
  /// Has the ad service's paid impressions reported to it.
  virtual void SubscribeToAdRevenue() = 0;
  virtual void SendCustomEvent(const std::string& name) = 0;
  virtual void SendCustomEvent(const std::string& name, const std::string& value) = 0;
};

}  // namespace vesk::platform
