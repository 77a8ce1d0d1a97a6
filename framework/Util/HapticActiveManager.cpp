#include "framework/Util/HapticActiveManager.h"

#include "engine/Engine.h"
#include "framework/Architecture/Models/Common/ModelVibrationActive.h"
#include "platform/Haptics.h"
#include "platform/Services.h"

namespace vesk {

// Reads the setting at each call, so switching vibration off holds from the next impact on.
void HapticActiveManager::Impact() {
  if (GetModel<ModelVibrationActive>().ActiveState() == VibrationState::On) Platform().haptics->LightImpact();
}

}  // namespace vesk
