/// The boosts that the shop sells while an event runs.
#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"

namespace vesk {

class PackDefinition;

struct EventBoostData {
  void Describe(Fields& f);

  bool HasPotion() const { return PotionAmount > 0; }
  bool HasCashGainRate() const { return CashGainRate > 0; }
  bool HasProductionSpeedRate() const { return ProductionSpeedRate > 0; }

  int ID = 0;
  /// The pack that it is sold as.
  Ref<PackDefinition> IAPItem;
  double PotionAmount = 0;
  float CashGainRate = 0;
  float ProductionSpeedRate = 0;
};

class EventBoostIAPInfo : public Asset {
 public:
  void Describe(Fields& f) override;
  void Check(ContentCheck& check) override;

  /// Null for an unknown id.
  const EventBoostData* GetItem(int id) const;
  const EventBoostData* GetItemByIAPID(std::string_view productId) const;

  std::vector<EventBoostData> Items;
};

}  // namespace vesk
