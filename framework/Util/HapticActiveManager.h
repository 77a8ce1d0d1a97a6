/// Haptic feedback, for a player who has vibration switched on.
#pragma once

namespace vesk {

class HapticActiveManager {
 public:
  static void Impact();
};

}  // namespace vesk
