/// Keeps a label in step with one wallet balance.
#pragma once

#include "engine/scene/Component.h"
#include "framework/Architecture/Models/Wallet/ItemKinds.h"

namespace vesk {

class Label;
class ModelWalletDouble;

class WalletViewDouble : public Component {
 public:
  void Describe(Fields& f) override;

  void ViewUpdate(double value);
  // Changes of the balance come through here, while a plain refresh calls `ViewUpdate` directly.
  void PopValue(double value) { ViewUpdate(value); }

  CurrencyKindDouble WalletKind = CurrencyKindDouble::Cash;

 private:
  void Enabled() override;
  void Started() override { ShowBalance(); }
  void Disabled() override;

  // Reach the wallet through this and not through `_modelWallet`, which may be null until the
  // first call.
  ModelWalletDouble& Wallet();
  void ShowBalance();
  void OnValueChanged(CurrencyKindDouble kind, double previous, double current);

  Ref<ModelWalletDouble> _modelWallet;
  Ref<Label> _text;
};

}  // namespace vesk
