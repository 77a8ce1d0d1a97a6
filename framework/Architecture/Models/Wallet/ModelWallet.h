/// The wallet of whole-number currencies, which the framework's currency counter shows.
#pragma once

#include "framework/Architecture/Models/Wallet/WalletBase.h"

namespace vesk {

class ModelWallet : public WalletBase<CurrencyKind, int> {
 public:
  static constexpr char SAVE_KEY[] = "WALLET_STATE";
  static constexpr char SAVE_KEY_USED[] = "USED_WALLET_ITEM_STATE";

  ModelWallet() : WalletBase(SAVE_KEY, SAVE_KEY_USED) {}
};

}  // namespace vesk
