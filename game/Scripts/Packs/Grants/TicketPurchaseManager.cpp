/*
 * Adds the tickets of a delivered ad-skip pack to the inventory and saves it; other packs are
 * ignored.
 */
#include "game/Scripts/Packs/Grants/TicketPurchaseManager.h"

#include "framework/Architecture/Models/Models.h"
#include "framework/Architecture/Models/Wallet/ModelInventory.h"
#include "framework/Events/GameEvents.h"
#include "game/Scripts/MasterDatas/Packs/PackDefinition.h"
#include "game/Scripts/Packs/PackDelivery.h"

namespace vesk {

void TicketPurchaseManager::Enabled() {
  PackDelivery::OnPackDelivered().Add(this, &TicketPurchaseManager::OnPackDelivered);
}

// Undoes the Add made in Enabled, so that switching the component off and on leaves one
// subscription and a pack is not granted twice.
void TicketPurchaseManager::Disabled() {
  PackDelivery::OnPackDelivered().Remove(this, &TicketPurchaseManager::OnPackDelivered);
}

void TicketPurchaseManager::OnPackDelivered(const PackDefinition& pack) {
  const auto* tickets = dynamic_cast<const IAPItemAdSkipTicket*>(&pack);
  if (!tickets) return;
  auto& inventory = GetModel<ModelInventory>();
  inventory.Add(InventoryItemKind::AdSkipTicket, tickets->TicketNum);
  // Saved after the add, so that the stored inventory includes the new tickets.
  inventory.Save();
  GameEvents::OnSave().Raise();
}

}  // namespace vesk
