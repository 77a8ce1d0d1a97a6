/*
 * Holds the list of products and finds them by id, by pack kind or by permanent kind. The content
 * check ties each pack product to the pack catalogue, because a purchase comes back as a product
 * id and is then granted by pack kind.
 */
#include "game/Scripts/Packs/Store/StoreCatalogue.h"

#include <algorithm>
#include <set>

#include "engine/assets/ContentCheck.h"
#include "engine/assets/Fields.h"
#include "framework/Localize/Localizer.h"
#include "game/Scripts/MasterDatas/TableChecks.h"
#include "game/Scripts/Packs/PackCatalogue.h"

namespace vesk {

void StoreProduct::Describe(Fields& f) {
  f("id", Id);
  f("key", Key);
  f("price", Price);
  f.Optional("pack", Pack);
  f.Optional("permanent", Permanent);
  // The two must differ, so a product with both fails, and so does one with neither.
  f.Check(Pack.has_value() != Permanent.has_value(), "a product is either a pack or a permanent product");
  f.Check(Price > 0, "price must be above 0");
}

void StoreCatalogue::Describe(Fields& f) {
  f("packs", _packs);
  f("products", _products);
}

void StoreCatalogue::Check(ContentCheck& check) {
  std::set<std::string> ids;
  for (const StoreProduct& product : _products) {
    // insert reports false for an id already in the set, which marks the second listing.
    check.Require(ids.insert(product.Id).second, GetSource(), "the product '" + product.Id + "' is listed twice");
    RequireText(check, *this, product.Key);
    // A permanent product has no pack to compare with.
    if (!product.Pack) continue;
    // A delivery names the product, and the grant looks the pack up by its kind: both must lead to one pack.
    const PackDefinition* pack = _packs->GetPack(*product.Pack);
    check.Require(pack && pack->Id() == product.Id, GetSource(),
                  "the product '" + product.Id + "' is not the id of the pack of its kind");
  }
}

const StoreProduct* StoreCatalogue::Find(const std::string& id) const {
  // The result points into the product list, so it holds only as long as that list is unchanged.
  const auto found = std::ranges::find(_products, id, &StoreProduct::Id);
  return found == _products.end() ? nullptr : &*found;
}

const StoreProduct* StoreCatalogue::FindPack(IAPItemConsumableKind kind) const {
  // The kind is wrapped to compare with the optional field; a permanent product's empty Pack never
  // equals it.
  const auto found = std::ranges::find(_products, std::optional(kind), &StoreProduct::Pack);
  return found == _products.end() ? nullptr : &*found;
}

const StoreProduct* StoreCatalogue::FindPermanent(IAPItemNonConsumableKind kind) const {
  const auto found = std::ranges::find(_products, std::optional(kind), &StoreProduct::Permanent);
  return found == _products.end() ? nullptr : &*found;
}

std::string StoreCatalogue::PriceText(const StoreProduct& product) {
  return Localizer::Localize("store_price", product.Price);
}

}  // namespace vesk
