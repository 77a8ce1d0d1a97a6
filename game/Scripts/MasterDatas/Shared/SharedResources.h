/// Templates and named sprites that are used all over the game.
#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Template.h"
#include "engine/render/Sprite.h"
#include "framework/Architecture/Models/Wallet/ItemKinds.h"
#include "framework/Util/ResourceKeyValue.h"

namespace vesk {

class HPBar;
class ItemDataList;
class Speech;

using SpriteKeyValue = ResourceKeyValue<Sprite>;

class SharedResources : public Asset {
 public:
  void Describe(Fields& f) override;

  /// Empty for an unknown key.
  Sprite GetSprite(std::string_view key) const;

  Sprite Coin() const { return GetSprite("coin"); }
  Sprite CoinRace() const { return GetSprite("coin_race"); }
  Sprite CoinEvent() const { return GetSprite("coin_event"); }
  Sprite Gem() const { return GetSprite("gem"); }
  Sprite Potion() const { return GetSprite("potion"); }
  Sprite RunePotion() const { return GetSprite("rune_potion"); }
  Sprite Ad() const { return GetSprite("ad"); }
  Sprite Lock() const { return GetSprite("lock"); }
  Sprite Production() const { return GetSprite("production"); }
  Sprite LootBox() const { return GetSprite("loot_box"); }
  Sprite CardRare() const { return GetSprite("card_rare"); }
  Sprite CardEpic() const { return GetSprite("card_epic"); }
  Sprite AdSkipTicket() const { return GetSprite("ad_skip_ticket"); }
  Sprite DungeonRushKey() const { return GetSprite("dungeon_key"); }
  Sprite DungeonBossKey() const { return GetSprite("key_boss"); }
  Sprite DungeonLegendKey() const { return GetSprite("key_legend"); }
  Sprite DungeonDailyKey() const { return GetSprite("key_daily"); }

  /// The icons of what a reward pays, for every list that shows one: a currency through the icon list, an inventory
  /// item (a key, a ticket), or a card of a rarity.
  Sprite GetCurrencyKindDoubleSprite(CurrencyKindDouble kind) const;
  Sprite GetInventoryItemKindSprite(InventoryItemKind kind) const;
  Sprite GetCardIcon(int rarity) const;

  Template<HPBar> HPBarTemplate;
  Template<Speech> SpeechTemplate;
  Template<> CriticalEffectTemplate;
  std::vector<SpriteKeyValue> CustomSpriteKeyValues;
  /// The icon list of reward items, which the endless offer's model holds as well.
  Ref<ItemDataList> CurrencyIcons;
};

}  // namespace vesk
