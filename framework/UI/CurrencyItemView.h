/// Shows one currency's icon and amount, and can keep the amount in step with the wallet.
#pragma once

#include "engine/scene/Component.h"
#include "framework/Architecture/Models/Wallet/ItemKinds.h"

namespace vesk {

class Image;
class Label;
class ModelWallet;

class CurrencyItemView : public Component {
 public:
  void Describe(Fields& f) override;

  /// Changes the kind and its icon, but not the amount shown.
  void SetIcon(CurrencyKind kind);
  void SetCount(int count);
  /// Whether the amount follows the wallet.
  void SetAuto(bool autoChange);

  CurrencyKind ItemKind{};

 private:
  void Started() override { SetIcon(ItemKind); }
  void Enabled() override;
  void Disabled() override { StopListening(); }

  void Listen();
  void StopListening();
  void OnValueChanged(CurrencyKind kind, int previous, int current);

  Ref<Image> _itemIcon;
  Ref<Label> _itemCount;
  bool _autoChange = false;
  Ref<ModelWallet> _owned;
};

}  // namespace vesk
