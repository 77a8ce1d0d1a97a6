/// Keeps a label in step with the potion balance, written out in full.
#pragma once

#include "engine/scene/Component.h"
#include "framework/Architecture/Models/Wallet/ItemKinds.h"

namespace vesk {

class Label;
class ModelWalletDouble;

class PotionCountView : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void Enabled() override;
  void Disabled() override;
  void OnValueChanged(CurrencyKindDouble kind, double previous, double current);

  Ref<Label> _potionCountText;
  Ref<ModelWalletDouble> _wallet;
};

}  // namespace vesk
