/// A developer's switch for the time scale.
#pragma once

#include "framework/Architecture/SelfMadeInstance.h"

namespace vesk {

class DebugSpeed : public SelfMadeInstance<DebugSpeed> {
 public:
  void Describe(Fields& f) override;

  /// Makes `speed` the time scale. One above 100 becomes 64 first.
  void UpdateSpeed();

  float speed = 1;
};

}  // namespace vesk
