/*
 * Adds one ticket to the inventory as the pop-up starts, after the base class's own start.
 */
#include "game/AdSkipTicket/PopUpAdSkipTicketFisrt.h"

#include "framework/Architecture/Models/Wallet/ModelInventory.h"

namespace vesk {

void PopUpAdSkipTicketFisrt::Started() {
  PopUpBase::Started();
  GetModel<ModelInventory>().Add(InventoryItemKind::AdSkipTicket, 1);
}

}  // namespace vesk
