/// The game's wallet, from which every price is paid: coins, gems and potions.
#pragma once

#include <cmath>

#include "framework/Architecture/Models/Wallet/WalletBase.h"

namespace vesk {

class ModelWalletDouble : public WalletBase<CurrencyKindDouble, double> {
 public:
  static constexpr char SAVE_KEY[] = "WALLET_DOUBLE_STATE";
  static constexpr char SAVE_KEY_USED[] = "USED_WALLET_DOUBLE_ITEM_STATE";

  ModelWalletDouble() : WalletBase(SAVE_KEY, SAVE_KEY_USED) {}

  /// Counts nothing as spent. Does nothing for a locked kind or a value that is not finite.
  void SetCount(CurrencyKindDouble kind, double value) {
    if (!IsLocked(kind) && std::isfinite(value)) SetBalance(kind, value);
  }
};

}  // namespace vesk
