/*
 * Writes the ticket count to the label on enabling, then follows the inventory's change signal
 * until it is disabled. The signal carries an item kind, and the handler lets only tickets
 * through.
 */
#include "game/AdSkipTicket/AdSkipView.h"

#include "engine/core/Format.h"
#include "engine/ui/Label.h"
#include "framework/Architecture/Models/Wallet/ModelInventory.h"

namespace vesk {

void AdSkipView::Describe(Fields& f) { f("numText", _numText); }

void AdSkipView::Enabled() {
  auto& inventory = GetModel<ModelInventory>();
  // The signal tells only of later changes, so the count is read here, which also catches up with
  // those made while the view was disabled.
  _numText->SetText(ToText(inventory.GetCount(InventoryItemKind::AdSkipTicket)));
  inventory.OnValueChanged.Add(this, &AdSkipView::OnInventoryChanged);
}

void AdSkipView::Disabled() {
  if (Models::Instance()) GetModel<ModelInventory>().OnValueChanged.Remove(this, &AdSkipView::OnInventoryChanged);
}

void AdSkipView::OnInventoryChanged(InventoryItemKind kind, int, int current) {
  if (kind == InventoryItemKind::AdSkipTicket) _numText->SetText(ToText(current));
}

}  // namespace vesk
