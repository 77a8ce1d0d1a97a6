/*
 * Passes a chain of conditions, then opens one of two pop-ups and sets the time before which it
 * will not open another. That time is kept in the preferences, while the mark that the one-time
 * offer was shown is kept in the cloud save.
 */
#include "game/Scripts/Packs/OneTime/PurchasePop.h"

#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/Architecture/Models/Models.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "framework/CloudSave/CloudData.h"
#include "framework/CloudSave/Preferences.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/Util/DTTM.h"
#include "game/Scripts/Models/Collection/ModelOwnedCards.h"
#include "game/Scripts/Packs/OneTime/OneTimePackOwnedState.h"
#include "game/Scripts/Packs/OneTime/OneTimePackTime.h"

namespace vesk {
namespace {

/// An absent time counts as due.
bool IsDue() {
  const std::optional<DateTime> next = Preferences::GetTime(PurchasePop::kNextViewTimeKey);
  return !next || *next <= DTTM::Now();
}

}  // namespace

bool PurchasePop::Check(std::function<void()> afterOffer) {
  const GameConstant& tuning = GameConstant::Get();
  if (!tuning.EnablePurchaseGuidance) return false;
  if (GetModel<ModelOwnedCards>().Data.OwnedCards.empty()) return false;
  // The limit itself is already enough: with a limit of 100, a player with 99 gems goes on and one
  // with 100 does not.
  if (GetModel<ModelWalletDouble>().GetCount(CurrencyKindDouble::Gem) >= tuning.PurchaseGuidanceGem) return false;
  if (!IsDue()) return false;

  CloudData& data = CloudData::Instance();
  PopUpManager& popUps = *PopUpManager::Instance();
  if (data.Load(kShownKey, false) || OneTimePackOwnedState::IsOwned() || !tuning.EnablePurchaseOneTimePack) {
    popUps.Open(PopUpKey::OPEN_SHOP);
  } else {
    // Started before the pop-up opens, so that its time is already running when it is shown.
    OneTimePackTime::Activate();
    popUps.Open(PopUpKey::ONE_TIME_PACK, std::move(afterOffer));
    data.Save(kShownKey, true);
  }
  // A full day from now, not the next midnight: shown at 18:00, it is due again at 18:00 the day
  // after.
  Preferences::SetString(kNextViewTimeKey, DTTM::Now().AddDays(1).ToText());
  return true;
}

}  // namespace vesk
