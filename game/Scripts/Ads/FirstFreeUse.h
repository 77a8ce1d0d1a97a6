/// The saved flag of an ad button that may be used once without an ad.
#pragma once

namespace vesk {

struct FirstFreeUse {
  bool IsLeft() const;
  void Spend() const;
  /// Players who come from a version that did not offer the free use do not get it.
  void ApplyUpgradeGate() const;

  const char* saveKey;
  /// As `ModelVersion` numbers it.
  int lastVersionWithout;
};

}  // namespace vesk
