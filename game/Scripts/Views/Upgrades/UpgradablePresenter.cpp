/*
 * Keeps a set of badges in line with whether the current cash covers at least one upgrade. While
 * enabled, it listens to the wallet, the play mode and the deck of the current mode, and each
 * relevant change works the answer out anew. `_playerDeck` remembers which deck the handlers hang
 * on, so a mode change can detach them from the old one before attaching to the new.
 */
#include "game/Scripts/Views/Upgrades/UpgradablePresenter.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "game/Scripts/MasterDatas/Decks/DeckInfo.h"
#include "game/Scripts/PlayMode/PlayModeManager.h"
#include "game/Scripts/Progression/CurrentRank.h"
#include "game/Scripts/Views/Upgrades/DeckUpgradeManager.h"

namespace vesk {

void UpgradablePresenter::Describe(Fields& f) { f("upgraableBadge", _upgraableBadge); }

bool UpgradablePresenter::IsUpgradable() const { return IsUpgradable(PlayModeManager::GetCash()); }

bool UpgradablePresenter::IsUpgradable(double cash) const {
  const PlayerDeckData& deck = PlayModeManager::GetPlayerDeckData();
  const UpgradeParameterInfo& prices = *CurrentRank().UpgradeParameterInfo;
  for (int i = 0; i < std::ssize(prices.UnlockSoldierCostList); ++i) {
    // The discounted price counts: a soldier listed at 50 but sold at 5 lights the badge from 5
    // on.
    const double price = DeckUpgradeManager::AdjustCost(prices.UnlockSoldierCostList[i], i);
    // Owned soldiers are skipped, or their prices would keep the badge lit with nothing to buy.
    if (!deck.IsSoldierUnlocked(i) && cash >= price) return true;
  }
  return cash >= prices.UpgradeCostOfEnergyChargeSpeed.GetCost(deck.LvOfEnergyChargeSpeed) ||
         cash >= prices.UpgradeCostOfCastleHP.GetCost(deck.LvOfCastleHP);
}

void UpgradablePresenter::Enabled() {
  GetModel<ModelWalletDouble>().OnValueChanged.Add(this, &UpgradablePresenter::OnValueChanged);
  PlayModeManager::Instance()->OnModeChanged.Add(this, &UpgradablePresenter::OnModeChanged);
  FollowDeck();
}

void UpgradablePresenter::Disabled() {
  // The handlers go with this object, and at the end of a run what they listen to may have gone first.
  if (IsDestroying()) return;
  GetModel<ModelWalletDouble>().OnValueChanged.RemoveAll(this);
  PlayModeManager::Instance()->OnModeChanged.RemoveAll(this);
  LeaveDeck();
}

void UpgradablePresenter::OnValueChanged(CurrencyKindDouble kind, double, double) {
  // Changes to a currency that the current mode does not spend cannot alter the answer.
  if (kind == PlayModeManager::GetCurrencyKindDouble()) UpdateBadges();
}

void UpgradablePresenter::OnModeChanged() {
  // The order matters: `FollowDeck` overwrites the pointer through which the old deck's handlers
  // are removed.
  LeaveDeck();
  FollowDeck();
}

void UpgradablePresenter::FollowDeck() {
  _playerDeck = &PlayModeManager::GetPlayerDeckData();
  _playerDeck->OnUnlockSoldier.Add(this, &UpgradablePresenter::UpdateBadges);
  _playerDeck->OnLvOfCastleHPUp.Add(this, &UpgradablePresenter::UpdateBadges);
  _playerDeck->OnLvOfEnergyChargeSpeedUp.Add(this, &UpgradablePresenter::UpdateBadges);
  _playerDeck->OnRankUp.Add(this, &UpgradablePresenter::UpdateBadges);
  // Catches up with whatever changed while nothing was listening, and with the new deck after a
  // mode change.
  UpdateBadges();
}

void UpgradablePresenter::LeaveDeck() {
  // The pointer is used unchecked, so `FollowDeck` must have run before.
  _playerDeck->OnUnlockSoldier.RemoveAll(this);
  _playerDeck->OnLvOfCastleHPUp.RemoveAll(this);
  _playerDeck->OnLvOfEnergyChargeSpeedUp.RemoveAll(this);
  _playerDeck->OnRankUp.RemoveAll(this);
}

void UpgradablePresenter::UpdateBadges() {
  const bool isUpgradable = IsUpgradable();
  for (const Ref<Node>& badge : _upgraableBadge) badge->SetActive(isUpgradable);
}

}  // namespace vesk
