/*
 * Reads the event boosts and finds one by its own id or by the product id of the pack it is sold
 * as. The ids are checked to be unique, so a match by id is the only one.
 */
#include "game/Scripts/MasterDatas/Modes/EventBoostIAPInfo.h"

#include "engine/assets/Fields.h"
#include "game/Scripts/MasterDatas/Lookup.h"
#include "game/Scripts/MasterDatas/Packs/PackDefinition.h"
#include "game/Scripts/MasterDatas/TableChecks.h"

namespace vesk {

void EventBoostData::Describe(Fields& f) {
  f.Required("ID", ID);
  f("IAPItem", IAPItem);
  f("PotionAmount", PotionAmount);
  f("CashGainRate", CashGainRate);
  f("ProductionSpeedRate", ProductionSpeedRate);
  // A part counts as given when its number is above 0, so two of the three may stay at 0.
  f.Check(HasPotion() || HasCashGainRate() || HasProductionSpeedRate(), "a boost must give something");
}

void EventBoostIAPInfo::Describe(Fields& f) { f("Items", Items); }

void EventBoostIAPInfo::Check(ContentCheck& check) {
  RequireUniqueIds(check, *this, Items, [](const EventBoostData& boost) { return boost.ID; });
}

const EventBoostData* EventBoostIAPInfo::GetItem(int id) const {
  return FirstWhere(Items, [id](const EventBoostData& boost) { return boost.ID == id; });
}

// Where two boosts share a pack, the earlier one in `Items` is returned.
const EventBoostData* EventBoostIAPInfo::GetItemByIAPID(std::string_view productId) const {
  return FirstWhere(Items, [productId](const EventBoostData& boost) { return boost.IAPItem->Id() == productId; });
}

}  // namespace vesk
