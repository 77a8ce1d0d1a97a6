/*
 * Makes the classes for adverts, and for what a player gets or buys around them, known to the type
 * registry that the caller passes in. The function keeps nothing itself: its whole effect is on
 * that registry.
 */
#include "app/types/Types.h"
#include "engine/assets/TypeRegistry.h"
#include "framework/Ad/AdInspectorLauncher.h"
#include "framework/Ad/AdPlaceholder.h"
#include "framework/Ad/MediationAdInit.h"
#include "framework/Store/PurchaseSheetView.h"
#include "framework/UserProperty/UserPropertyApplier.h"
#include "game/AdSkipTicket/AdSkipView.h"
#include "game/AdSkipTicket/CheckAdSkipTicket.h"
#include "game/AdSkipTicket/EnableAdskipTicket.h"
#include "game/AdSkipTicket/PopUpAdSkipTicketFisrt.h"
#include "game/AppOpenAd/AppOpenAdLifecycle.h"
#include "game/NoAd/NoAdState.h"
#include "game/Scripts/Ads/ButtonAdEnergy.h"
#include "game/Scripts/Ads/ButtonAdResult.h"
#include "game/Scripts/Ads/CustomAd.h"
#include "game/Scripts/Ads/FlyingReward.h"
#include "game/Scripts/Ads/GemRewardedAdPresenter.h"
#include "game/Scripts/Ads/InterstitialTrigger.h"
#include "game/Scripts/Ads/NoAdOffer.h"

namespace vesk {

void AddAdTypes(TypeRegistry& types) {
  // AdUnitSettings has no header of its own name and comes in through the headers above.
  types.Add<MediationAdInit, AdUnitSettings, AdPlaceholder, AdInspectorLauncher, UserPropertyApplier>();
  types.Add<PurchaseSheetView>();
  types.Add<CustomAd, RewardView, RewardedAdBtn, ButtonAdResult, ButtonAdEnergy, GemRewardedAdPresenter>();
  // The names are spelled as the classes declare them. What is sold as a skip ticket,
  // IAPItemAdSkipTicket, is added by AddPackTypes.
  types.Add<AdSkipView, EnableAdskipTicket, CheckAdSkipTicket, PopUpAdSkipTicketFisrt>();
  // The matching pack, IAPItemLimitedNoAd, is also in AddPackTypes.
  types.Add<NoAdState, PopUpNoAd, NoAdButton, NoAdButtonPresenter, EnableNoAd>();
  types.Add<InterstitialTrigger, FlyingReward, AppOpenAdLifecycle>();
}

}  // namespace vesk
