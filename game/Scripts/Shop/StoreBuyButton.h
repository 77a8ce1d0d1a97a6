/// A button that buys one product from the store, and shows its price. No purchase starts while another is under way.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vesk {

class BundlePackViewPresenter;
class Button;
class Label;
class PopUpBase;
struct StoreProduct;

class StoreBuyButton : public Component {
 public:
  void Describe(Fields& f) override;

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
  /// Closed once its product is bought, since the offer is then taken.
  Ref<PopUpBase> _closes;
};

}  // namespace vesk
