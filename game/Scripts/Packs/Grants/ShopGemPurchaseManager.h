/// Grants a delivered gem pack through the gem claim channel.
#pragma once

#include "engine/scene/Component.h"

namespace vesk {

class GameEventDouble;
class PackDefinition;

class ShopGemPurchaseManager : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void Started() override;
  void OnPackDelivered(const PackDefinition& pack);

  Ref<GameEventDouble> _onGemClaimed;
};

}  // namespace vesk
