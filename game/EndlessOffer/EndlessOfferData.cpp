/*
 * Reads the ladder and its reward items from their asset and states the rules that the data must
 * meet. Each Describe binds its fields first and then checks them. The rules for the whole ladder
 * let ModelEndlessOffer wrap an index past the end, and let FindPaidStep trace a delivered pack
 * back to one step.
 */
#include "game/EndlessOffer/EndlessOfferData.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "framework/Architecture/Models/Models.h"
#include "game/EndlessOffer/ModelEndlessOffer.h"
#include "game/Scripts/MasterDatas/Shared/ItemDataList.h"

namespace vesk {

void ItemCountData::Describe(Fields& f) {
  f.Required("ItemType", ItemType);
  f.Required("Count", Count);
  f.Check(Count > 0, "a reward item pays at least 1");
}

Sprite ItemCountData::GetSprite() const { return GetModel<ModelEndlessOffer>().GetItemDataList().GetSprite(ItemType); }

void EndlessOfferRewardData::Describe(Fields& f) {
  f("IsPurchase", IsPurchase);
  f("Type", Type);
  f("ItemDataList", ItemDataList);
  f.Check(!ItemDataList.empty(), "a step pays something");
  // Relies on the four pack kinds being neighbours, in order, in the enum.
  const bool isOfferKind =
      Type >= IAPItemConsumableKind::ENDLESS_OFFER_1 && Type <= IAPItemConsumableKind::ENDLESS_OFFER_4;
  f.Check(!IsPurchase || isOfferKind, "a paid step is sold as one of the endless offer's packs");
}

void EndlessOfferDataList::Describe(Fields& f) {
  f("endlessOfferDataList", endlessOfferDataList);
  // The wrap in FiltterIndex divides by the count less kFirstRepeated: 12 steps leave 1, while 11
  // would leave zero.
  f.Check(std::ssize(endlessOfferDataList) > kFirstRepeated, "the ladder needs at least twelve steps");
  const bool isEachPackOneStep = std::ranges::all_of(endlessOfferDataList, [this](const EndlessOfferRewardData& step) {
    // FindPaidStep gives the first match, so a second paid step of the same kind gets the other's
    // address and fails.
    return !step.IsPurchase || FindPaidStep(step.Type) == &step;
  });
  f.Check(isEachPackOneStep, "each paid step is sold as a pack of its own, so that a purchase names its step");
}

const EndlessOfferRewardData* EndlessOfferDataList::FindPaidStep(IAPItemConsumableKind kind) const {
  const auto step = std::ranges::find_if(endlessOfferDataList, [kind](const EndlessOfferRewardData& candidate) {
    return candidate.IsPurchase && candidate.Type == kind;
  });
  return step == endlessOfferDataList.end() ? nullptr : &*step;
}

}  // namespace vesk
