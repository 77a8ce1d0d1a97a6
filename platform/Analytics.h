/// An analytics service.
#pragma once

#include <string>

namespace vesk::platform {

class Analytics {
 public:
  virtual ~Analytics() = default;

  /// Never fails: what cannot be delivered is dropped.
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

}  // namespace vesk::platform
