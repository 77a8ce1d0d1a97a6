/// The run-wide hub through which packs and permanent products reach the player.
#pragma once

#include <set>

#include "engine/core/PerRun.h"
#include "engine/core/Signal.h"
#include "game/Scripts/MasterDatas/Packs/PackKinds.h"

namespace vesk {

class PackDefinition;

class PackDelivery {
 public:
  /// Raised once for each pack. Every feature that grants goods listens, and picks out its own.
  static Signal<const PackDefinition&>& OnPackDelivered() { return PerRun<PackDelivery>()._onPackDelivered; }

  static bool IsOwned(IAPItemNonConsumableKind kind) { return PerRun<PackDelivery>()._owned.contains(kind); }
  /// For whoever sells the product, which also remembers it from run to run.
  static void MarkOwned(IAPItemNonConsumableKind kind) {
    if (PerRun<PackDelivery>()._owned.insert(kind).second) OnOwnedChanged().Raise();
  }
  /// Raised when a permanent product becomes owned.
  static Signal<>& OnOwnedChanged() { return PerRun<PackDelivery>()._onOwnedChanged; }

 private:
  Signal<const PackDefinition&> _onPackDelivered;
  Signal<> _onOwnedChanged;
  std::set<IAPItemNonConsumableKind> _owned;
};

}  // namespace vesk
