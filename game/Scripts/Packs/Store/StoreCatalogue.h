/// What the store sells for money, and at what price: `GetData<StoreCatalogue>()`.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "game/Scripts/MasterDatas/Packs/PackKinds.h"

namespace vesk {

struct StoreProduct {
  void Describe(Fields& f);

  /// The store's name for it; for a pack, the pack's own id.
  std::string Id;
  /// The text of its name on the store's sheet.
  std::string Key;
  /// In US dollars.
  double Price = 0;
  /// One of the two.
  std::optional<IAPItemConsumableKind> Pack;
  std::optional<IAPItemNonConsumableKind> Permanent;
};

class PackCatalogue;

class StoreCatalogue : public Asset {
 public:
  void Describe(Fields& f) override;
  void Check(ContentCheck& check) override;

  /// Null where the store sells no such thing.
  const StoreProduct* Find(const std::string& id) const;
  const StoreProduct* FindPack(IAPItemConsumableKind kind) const;
  const StoreProduct* FindPermanent(IAPItemNonConsumableKind kind) const;
  const std::vector<StoreProduct>& Products() const { return _products; }

  /// The price as the player reads it.
  static std::string PriceText(const StoreProduct& product);

 private:
  /// The packs that the products deliver.
  Ref<PackCatalogue> _packs;
  std::vector<StoreProduct> _products;
};

}  // namespace vesk
