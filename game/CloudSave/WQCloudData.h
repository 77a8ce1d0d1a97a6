/// Moves the player's whole state between the device and the cloud: every savable model, and a fixed set of flags.
#pragma once

#include "engine/core/PerRun.h"

namespace vesk {

class WQCloudData {
 public:
  static WQCloudData& Instance() { return PerRun<WQCloudData>(); }

  /// The restore: what the cloud holds replaces what the device holds, and the rest stays. False, with nothing
  /// changed, when the cloud holds a value that cannot be read.
  bool Load();
  /// The full push.
  void AllSave();
};

}  // namespace vesk
