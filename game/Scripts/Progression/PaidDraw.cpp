/*
 * Supplies the steps that DrawPaid strings together: the price check runs before the draw, the
 * spend after it and then the commit, so a draw that gives nothing costs nothing.
 */
#include "game/Scripts/Progression/PaidDraw.h"

#include "framework/Architecture/Models/Models.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "framework/EventSystem/EventManager.h"

namespace vesk {

bool CanPayDraw(CurrencyKindDouble currency, double price) {
  auto& wallet = GetModel<ModelWalletDouble>();
  if (wallet.CanUse(currency, price)) return true;
  // CanUse has just said no, so this call is made for the wallet's refusal and not to spend.
  wallet.TryUse(currency, price);
  return false;
}

void CommitDraw(const std::function<void()>& save) {
  if (save) save();
  GetModel<ModelWalletDouble>().Save();
  Models::Instance()->Save();
}

void TakeDrawPrice(CurrencyKindDouble currency, double price, const std::function<void()>& onPaid) {
  GetModel<ModelWalletDouble>().TryUse(currency, price);
  if (onPaid) onPaid();
}

void AnnounceDraw(std::string_view event) { Ev::EventManager::TriggerEvent(event); }

}  // namespace vesk
