/// Whether the one-time pack is owned: saved when it is delivered, and told to whatever shows the offer.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace vesk {

class PackDefinition;

/// Sits on a node that is never hidden, so that the delivery is always heard.
class OneTimePackOwnedState : public Component {
 public:
  static constexpr char kOwnedKey[] = "PURCHASE_ONE_TIME_PACK";

  static bool IsOwned();
  /// Raised with true when the pack is delivered.
  static Signal<bool>& OnValueChanged();

 private:
  void Started() override;
  void OnPackDelivered(const PackDefinition& pack);
};

}  // namespace vesk
