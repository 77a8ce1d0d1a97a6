#include "framework/Architecture/Models/Wallet/ItemKinds.h"

namespace vesk {

EnumNames NamesOf(CurrencyKindDouble) {
  using enum CurrencyKindDouble;
  return {{"Cash", Cash},           {"Gem", Gem},       {"RaceCash", RaceCash},
          {"EventCash", EventCash}, {"Potion", Potion}, {"RunePotion", RunePotion}};
}

EnumNames NamesOf(InventoryItemKind) {
  using enum InventoryItemKind;
  return {{"DungeonRushKey", DungeonRushKey},
          {"DungeonLegendKey", DungeonLegendKey},
          {"DungeonBossKey", DungeonBossKey},
          {"DungeonDailyKey", DungeonDailyKey},
          {"AdSkipTicket", AdSkipTicket}};
}

EnumNames NamesOf(CurrencyKind) { return {{"Coin", CurrencyKind::Coin}, {"MergeCash", CurrencyKind::MergeCash}}; }

std::string_view NameOf(InventoryItemKind kind) {
  for (const EnumName& entry : NamesOf(kind)) {
    if (entry.number == static_cast<int>(kind)) return entry.name;
  }
  return {};
}

}  // namespace vesk
