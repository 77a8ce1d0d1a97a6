/*
 * Listens for failed spends from its start on and opens the pop-up for gems only; other currencies
 * fail without one here.
 */
#include "game/Scripts/UIs/Wallet/WalletPresenter.h"

#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"

namespace vesk {

void WalletPresenter::Started() {
  GetModel<ModelWalletDouble>().OnUseFailure.Add(this, [](CurrencyKindDouble kind, double) {
    if (kind == CurrencyKindDouble::Gem) PopUpManager::Instance()->Open(PopUpKey::ITEM_LACK);
  });
}

}  // namespace vesk
