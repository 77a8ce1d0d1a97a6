/*
 * Resolves its product in the catalogue each time it is needed, and leaves the purchase itself to
 * StorePurchases. While enabled, it listens there for two things: a change in the pending state,
 * which locks or frees the button, and a finished purchase, which may close a pop-up.
 */
#include "game/Scripts/Packs/Store/StoreBuyButton.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Architecture/Flow/PopUp/PopUpBase.h"
#include "framework/Architecture/MasterData.h"
#include "game/Scripts/Packs/BundlePackViewPresenter.h"
#include "game/Scripts/Packs/Store/StoreCatalogue.h"
#include "game/Scripts/Packs/Store/StorePurchases.h"

namespace vesk {

void StoreBuyButton::Describe(Fields& f) {
  f("button", _button);
  f.Optional("price", _price);
  f.Optional("product", _product);
  f.Optional("contents", _contents);
  f.Optional("closes", _closes);
  f.Check(_product.empty() || !_contents, "a buy button names a product or the contents that it buys, not both");
}

void StoreBuyButton::SetPack(IAPItemConsumableKind kind) {
  _pack = kind;
  // The price and the button's state are set again here because Enabled may already have run with
  // another product or none.
  const StoreProduct* product = Product();
  if (_price && product) _price->SetText(StoreCatalogue::PriceText(*product));
  if (auto purchases = StorePurchases::Instance()) OnPendingChanged(purchases->IsPending());
}

void StoreBuyButton::Woke() { _button->OnClick.Add(this, &StoreBuyButton::Buy); }

void StoreBuyButton::Enabled() {
  auto purchases = StorePurchases::Instance();
  purchases->OnPendingChanged.Add(this, &StoreBuyButton::OnPendingChanged);
  purchases->OnBought.Add(this, &StoreBuyButton::OnBought);
  OnPendingChanged(purchases->IsPending());
  const StoreProduct* product = Product();
  if (_price && product) _price->SetText(StoreCatalogue::PriceText(*product));
}

void StoreBuyButton::Disabled() {
  // The purchases object may already be gone when this runs, so it is tested first.
  if (auto purchases = StorePurchases::Instance()) {
    purchases->OnPendingChanged.Remove(this, &StoreBuyButton::OnPendingChanged);
    purchases->OnBought.Remove(this, &StoreBuyButton::OnBought);
  }
}

void StoreBuyButton::Buy() {
  if (const StoreProduct* product = Product()) StorePurchases::Instance()->Buy(product->Id);
}

// Without a product the button stays locked even when nothing is pending.
void StoreBuyButton::OnPendingChanged(bool isPending) { _button->SetInteractable(!isPending && Product()); }

void StoreBuyButton::OnBought(const std::string& productId) {
  const StoreProduct* product = Product();
  // Each enabled buy button hears every purchase, so the ids are compared to close only the pop-up
  // of the product bought.
  if (_closes && product && product->Id == productId) _closes->Close();
}

const StoreProduct* StoreBuyButton::Product() const {
  const auto& catalogue = GetData<StoreCatalogue>();
  // A pack given through SetPack wins over the contents, and the contents over the named product.
  if (_pack) return catalogue.FindPack(*_pack);
  return _contents ? catalogue.FindPack(_contents->ItemKind) : catalogue.Find(_product);
}

}  // namespace vesk
