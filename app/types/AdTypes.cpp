#include "app/types/Types.h"
#include "engine/assets/TypeRegistry.h"
#include "framework/Ad/AdInspectorLauncher.h"
#include "framework/Ad/AdPlaceholder.h"
#include "framework/Ad/MediationAdInit.h"
#include "framework/UserProperty/UserPropertyApplier.h"
#include "game/Scripts/Ads/ButtonAdEnergy.h"
#include "game/Scripts/Ads/ButtonAdResult.h"
#include "game/Scripts/Ads/CustomAd.h"

namespace vesk {

void AddAdTypes(TypeRegistry& types) {
  types.Add<MediationAdInit, AdUnitSettings, AdPlaceholder, AdInspectorLauncher, UserPropertyApplier>();
  types.Add<CustomAd, RewardView, RewardedAdBtn, ButtonAdResult, ButtonAdEnergy>();
}

}  // namespace vesk
