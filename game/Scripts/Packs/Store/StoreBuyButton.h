/// A button that buys one product from the store, and shows its price. No purchase starts while another is under way.
/// It names its product, or the contents that it buys, or is given its pack as it is shown.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "game/Scripts/MasterDatas/Packs/PackKinds.h"

namespace vesk {

class BundlePackViewPresenter;
class Button;
class Label;
class PopUpBase;
struct StoreProduct;

class StoreBuyButton : public Component {
 public:
  void Describe(Fields& f) override;

  /// For a button whose pack is known only as it is shown.
  void SetPack(IAPItemConsumableKind kind);

 private:
  void Woke() override;
  void Enabled() override;
  void Disabled() override;

  void Buy();
  void OnPendingChanged(bool isPending);
  void OnBought(const std::string& productId);
  /// The product named, or else the pack that `contents` shows.
  const StoreProduct* Product() const;

  Ref<Button> _button;
  Ref<Label> _price;
  std::string _product;
  /// For a pop-up that picks its pack as it opens.
  Ref<BundlePackViewPresenter> _contents;
  std::optional<IAPItemConsumableKind> _pack;
  /// Closed once its product is bought, since the offer is then taken.
  Ref<PopUpBase> _closes;
};

}  // namespace vesk
