/*
 * Looks up shared sprites by string key, by item kind or by card rarity. The named getters all go
 * through GetSprite, which searches CustomSpriteKeyValues, while currency icons come from the
 * separate list in CurrencyIcons. A key that is not found gives an empty sprite, and Describe
 * turns that into a content error for the sprites that the code names.
 */
#include "game/Scripts/MasterDatas/Shared/SharedResources.h"

#include "game/Scripts/MasterDatas/Lookup.h"
#include "game/Scripts/MasterDatas/Shared/ItemDataList.h"

namespace vesk {

void SharedResources::Describe(Fields& f) {
  f("HPBarTemplate", HPBarTemplate);
  f("SpeechTemplate", SpeechTemplate);
  f("CriticalEffectTemplate", CriticalEffectTemplate);
  f("CustomSpriteKeyValues", CustomSpriteKeyValues);
  f("CurrencyIcons", CurrencyIcons);

  // Runs after CustomSpriteKeyValues is described, because the getters search that list. A new
  // named getter is checked only once it is added here.
  for (const Sprite& named : {Coin(), CoinRace(), CoinEvent(), Gem(), Potion(), RunePotion(), Ad(), Lock(),
                              Production(), LootBox(), CardRare(), CardEpic(), AdSkipTicket(), DungeonRushKey(),
                              DungeonBossKey(), DungeonLegendKey(), DungeonDailyKey()}) {
    f.Check(static_cast<bool>(named), "a sprite that the code asks for by name is missing");
  }
}

Sprite SharedResources::GetSprite(std::string_view key) const {
  const auto* entry = FirstWhere(CustomSpriteKeyValues, [key](const SpriteKeyValue& pair) { return pair.Key == key; });
  return entry ? entry->Resource : Sprite();
}

Sprite SharedResources::GetCurrencyKindDoubleSprite(CurrencyKindDouble kind) const {
  return CurrencyIcons->GetSprite(kind);
}

Sprite SharedResources::GetInventoryItemKindSprite(InventoryItemKind kind) const {
  switch (kind) {
    case InventoryItemKind::DungeonRushKey: return DungeonRushKey();
    case InventoryItemKind::DungeonLegendKey: return DungeonLegendKey();
    case InventoryItemKind::DungeonBossKey: return DungeonBossKey();
    case InventoryItemKind::DungeonDailyKey: return DungeonDailyKey();
    case InventoryItemKind::AdSkipTicket: return AdSkipTicket();
    default: return {};
  }
}

// Rarities 0 and 1 give the rare icon, 2 and above the epic one.
Sprite SharedResources::GetCardIcon(int rarity) const {
  constexpr int kFirstEpicRarity = 2;
  return rarity < kFirstEpicRarity ? CardRare() : CardEpic();
}

}  // namespace vesk
