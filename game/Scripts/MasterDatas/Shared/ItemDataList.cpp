/*
 * Finds a currency's icon in two steps: the list gives a key, and the shared resources give the
 * sprite under that key. `Check` and `GetSprite` both go through `Find`.
 */
#include "game/Scripts/MasterDatas/Shared/ItemDataList.h"

#include <algorithm>

#include "engine/assets/ContentCheck.h"
#include "engine/assets/Fields.h"
#include "framework/Architecture/MasterData.h"
#include "game/Scripts/MasterDatas/Shared/SharedResources.h"

namespace vesk {

void ItemSpriteData::Describe(Fields& f) {
  f.Required("ItemType", ItemType);
  f.Required("ItemKey", ItemKey);
}

void ItemDataList::Describe(Fields& f) { f("ItemSpriteDataList", ItemSpriteDataList); }

// Every currency may be paid by a reward, so each needs its icon.
void ItemDataList::Check(ContentCheck& check) {
  // Walks the names of the enum, so a currency added there is checked without a change here.
  for (const EnumName& kind : NamesOf(CurrencyKindDouble{})) {
    check.Require(Find(static_cast<CurrencyKindDouble>(kind.number)) != nullptr, GetSource(),
                  "the currency " + std::string(kind.name) + " has no icon");
  }
}

const ItemSpriteData* ItemDataList::Find(CurrencyKindDouble kind) const {
  const auto entry = std::ranges::find(ItemSpriteDataList, kind, &ItemSpriteData::ItemType);
  // Points into `ItemSpriteDataList`, so the result holds only while that list is unchanged.
  return entry == ItemSpriteDataList.end() ? nullptr : &*entry;
}

Sprite ItemDataList::GetSprite(CurrencyKindDouble kind) const {
  const ItemSpriteData* entry = Find(kind);
  return entry ? GetData<SharedResources>().GetSprite(entry->ItemKey) : Sprite();
}

}  // namespace vesk
