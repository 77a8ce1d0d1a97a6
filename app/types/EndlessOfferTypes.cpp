/*
 * Registers the endless offer from its data and model to its views, timer and purchases. Its
 * thirteen types come through four headers, so most of them have no header of their own name.
 */
#include "app/types/Types.h"
#include "engine/assets/TypeRegistry.h"
#include "game/EndlessOffer/EndlessOfferData.h"
#include "game/EndlessOffer/EndlessOfferPurchaseManager.h"
#include "game/EndlessOffer/EndlessOfferViews.h"
#include "game/EndlessOffer/ModelEndlessOffer.h"

namespace vesk {

void AddEndlessOfferTypes(TypeRegistry& types) {
  types.Add<ModelEndlessOffer, EndlessOfferDataList>();
  types.Add<EndlessOfferButton, EndlessOfferTimeView, EndlessOfferListView, EndlessOfferContents>();
  types.Add<EndlessOfferChest, EndlessOfferItem, PopUpEndlessOffer, EndlessOfferPurchaseManager>();
  types.Add<EndlessOfferGuidance, EndlessOfferInGame, EndlessOfferTimer>();
}

}  // namespace vesk
