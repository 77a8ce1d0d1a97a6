/// The currencies and items that a player can hold. Saves store these numbers, so they never change.
#pragma once

#include <string_view>

#include "engine/assets/Fields.h"

namespace vesk {

enum class CurrencyKindDouble {
  Cash = 10,
  Gem = 100,
  RaceCash = 1000,
  EventCash = 1001,
  Potion = 10000,
  RunePotion = 10001
};

enum class InventoryItemKind {
  DungeonRushKey = 3,
  DungeonLegendKey = 4,
  DungeonBossKey = 5,
  DungeonDailyKey = 6,
  AdSkipTicket = 10,
};

enum class CurrencyKind { Coin = 0, MergeCash = 11 };

EnumNames NamesOf(CurrencyKindDouble);
EnumNames NamesOf(InventoryItemKind);
EnumNames NamesOf(CurrencyKind);

/// Empty for a number that is no item.
std::string_view NameOf(InventoryItemKind kind);

}  // namespace vesk
