/// The player's countable items: dungeon keys and ad-skip tickets.
#pragma once

#include "framework/Architecture/Models/Counts.h"
#include "framework/Architecture/Models/Wallet/WalletBase.h"

namespace vesk {

class ModelInventory : public WalletBase<InventoryItemKind, int> {
 public:
  static constexpr char SAVE_KEY[] = "INVENTORY_STATE";
  static constexpr char SAVE_KEY_USED[] = "USED_INVENTORY_ITEM_STATE";

  ModelInventory() : WalletBase(SAVE_KEY, SAVE_KEY_USED) {}

  int GetUsedTotalCount() { return SumOfCounts(UsedItemCounts()); }
};

}  // namespace vesk
