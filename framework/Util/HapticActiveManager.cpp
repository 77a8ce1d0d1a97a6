#include "framework/Util/HapticActiveManager.h"

#include "engine/Engine.h"
#include "platform/Haptics.h"
#include "platform/Services.h"

namespace vesk {

void HapticActiveManager::Impact() { Platform().haptics->LightImpact(); }

}  // namespace vesk
