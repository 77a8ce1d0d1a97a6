/// Grants a delivered bundle: its currencies through their claim channels, its items, and its bonus hours. It draws the
/// bundle's cards as well, and so sits above the packs, with the card draw.
#pragma once

#include "engine/scene/Component.h"

namespace vesk {

class GameEventDouble;
class IAPItemBundle;
class PackDefinition;

class BundlePurchaseManager : public Component {
 public:
  void Describe(Fields& f) override;

 protected:
  /// A variant of the game may grant bundles otherwise.
  virtual void OnPuchaseIAPItemBundle(const IAPItemBundle& bundle);

 private:
  void Started() override;
  void OnPackDelivered(const PackDefinition& pack);

  Ref<GameEventDouble> _onGemClaimed;
  Ref<GameEventDouble> _onCashClaimed;
  Ref<GameEventDouble> _onRaceCashClaimed;
  Ref<GameEventDouble> _onEventCashClaimed;
  Ref<GameEventDouble> _onPotionClaimed;
  Ref<GameEventDouble> _onRuneCashClaimed;
};

}  // namespace vesk
