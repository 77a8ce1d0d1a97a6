/// The device's vibration motor.
#pragma once

namespace vesk::platform {

class Haptics {
 public:
  virtual ~Haptics() = default;

  virtual void LightImpact() = 0;
};

}  // namespace vesk::platform
