/// The icon list of reward items: under which of the shared sprites each currency is shown, wherever a reward pays it.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/render/Sprite.h"
#include "framework/Architecture/Models/Wallet/ItemKinds.h"

namespace vesk {

struct ItemSpriteData {
  void Describe(Fields& f);

  CurrencyKindDouble ItemType = CurrencyKindDouble::Gem;
  /// The key of its sprite among the shared ones.
  std::string ItemKey;
};

class ItemDataList : public Asset {
 public:
  void Describe(Fields& f) override;
  void Check(ContentCheck& check) override;

  /// Null for a kind without an entry.
  const ItemSpriteData* Find(CurrencyKindDouble kind) const;
  /// The shared sprite of the kind's entry; empty for a kind without one.
  Sprite GetSprite(CurrencyKindDouble kind) const;

  std::vector<ItemSpriteData> ItemSpriteDataList;
};

}  // namespace vesk
