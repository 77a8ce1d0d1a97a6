/// Whether interstitials and app-open ads are switched off: for good while a permanent no-ad product is owned, or
/// until the end of the term that a timed no-ad pack bought. Rewarded ads are never switched off.
#pragma once

#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Signal.h"
#include "framework/Architecture/SingletonBehaviour.h"
#include "game/Scripts/MasterDatas/Packs/PackKinds.h"

namespace vesk {

class PackDefinition;

class NoAdState : public SingletonBehaviour<NoAdState> {
 public:
  static constexpr char kExpiredTimeKey[] = "LimitedNoAdExpiredTime";

  void Describe(Fields& f) override;

  static bool IsNoAd() { return IsUnlimited() || IsLimited(); }
  static bool IsUnlimited() { return State().isUnlimited; }
  static bool IsLimited() { return State().isLimited; }
  /// The end of the timed term, in the device's time; `MinValue` when there is none.
  static DateTime ExpiredTime() { return State().expiredTime; }
  /// With `IsNoAd`, after every change and once the stored term has been read.
  static Signal<bool>& OnValueChanged() { return State().onValueChanged; }

  /// Starts or lengthens the term of the timed pack that bears this id. A term that ends sooner than the one that
  /// runs changes nothing: terms do not add up.
  bool SetExpiredTime(const std::string& productId);

 private:
  struct Static {
    bool isUnlimited = false;
    bool isLimited = false;
    DateTime expiredTime;
    Signal<bool> onValueChanged;
  };
  static Static& State() { return PerRun<Static>(); }

  void Woke() override;
  void Started() override;
  void Step() override;

  void Load();
  static void Reset();
  void ApplyUnlimitedState();
  void OnPackDelivered(const PackDefinition& pack);

  std::vector<IAPItemNonConsumableKind> _noAdUnlimitedItems;
  std::vector<IAPItemConsumableKind> _noAdLimitedItems;
};

}  // namespace vesk
