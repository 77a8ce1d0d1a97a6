/// The items that the player has picked for use. Not saved.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Signal.h"
#include "framework/Architecture/Models/IModel.h"
#include "framework/Architecture/Models/Wallet/ItemKinds.h"

namespace vesk {

class ModelInventoryItemState : public IModel {
 public:
  const std::vector<InventoryItemKind>& SelectedItems() const { return _selectedItems; }
  bool IsSelected(InventoryItemKind kind) const { return std::ranges::count(_selectedItems, kind) > 0; }

  void SetSelected(InventoryItemKind kind, bool selected) {
    if (IsSelected(kind) == selected) return;
    if (selected) {
      _selectedItems.push_back(kind);
    } else {
      std::erase(_selectedItems, kind);
    }
    OnSelectedValueChanged.Raise(kind, selected);
  }

  Signal<InventoryItemKind, bool> OnSelectedValueChanged;

 private:
  std::vector<InventoryItemKind> _selectedItems;
};

}  // namespace vesk
