/*
 * Prices every upgrade from the current mode's deck and the current rank's parameters, and carries
 * out the purchases that the tiles ask for. While the tab is enabled, each wallet change runs
 * `CheckCost`, which sets up all the tiles again and hands them their buy callbacks. A purchase
 * pays first, then changes the deck, then refreshes the tiles, because the rebuild caused by
 * paying still sees the old deck. The energy purchase also decides when the tutorial is over.
 */
#include "game/Scripts/Views/Upgrades/DeckUpgradeManager.h"

#include "engine/assets/Fields.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Node.h"
#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "framework/CloudSave/CloudData.h"
#include "framework/EventSystem/EventManager.h"
#include "framework/Localize/Localizer.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/UserProperty/ModelUserProperty.h"
#include "framework/Util/DoubleExtentions.h"
#include "game/Scripts/Battle/Stage/StageReferrence.h"
#include "game/Scripts/Progression/CurrentRank.h"
#include "game/Scripts/UIs/Shell/References.h"
#include "game/Scripts/Views/RankUp/RankShowcase.h"
#include "game/Scripts/Views/Upgrades/OtherLvUpTile.h"
#include "game/Scripts/Views/Upgrades/SoldierUnlockTile.h"

namespace vesk {
namespace {

/// Soldier 0 comes with the rank.
constexpr int kFirstSoldierForSale = 1;
// A listed price of 50 becomes 5.
constexpr double kFirstSoldierDivisor = 10;

PlayerDeckData& Deck() { return PlayModeManager::GetPlayerDeckData(); }

const UpgradeParameterInfo& Parameters() { return *CurrentRank().UpgradeParameterInfo; }

bool CanAfford(double price) { return PlayModeManager::GetCash() >= price; }

// The cash check comes first, so the wallet is not touched when the price is out of reach. Callers
// must change the deck only after this returns true.
bool TryPay(double price) {
  return CanAfford(price) && GetModel<ModelWalletDouble>().TryUse(PlayModeManager::GetCurrencyKindDouble(), price);
}

bool IsInFirstClassicStory() { return GetModel<ModelLevelOfStage>().Data.Timeline == 0; }

}  // namespace

void DeckUpgradeManager::Describe(Fields& f) {
  f("soldierUnlockTiles", _soldierUnlockTiles);
  f("energyChargeSpeedTile", _energyChargeSpeedTile);
  f("castleHPTile", _castleHPTile);
  f("upGradeButtonCanvas", _upGradeButtonCanvas);
  f("upGradeFourceBackGround", _upGradeFourceBackGround);
  f("showcase", _showcase);
  // The tile's position is also the index into the rank's cost list and soldier list, so a surplus
  // tile would ask for a soldier that does not exist.
  f.Check(std::ssize(_soldierUnlockTiles) <= kSoldierKinds, "a rank has only three soldiers to sell");
}

// All four conditions must hold, so the discount ends with the first rank-up.
// `UpgradablePresenter` prices through this method too, which keeps its badges in step with the
// prices charged here.
double DeckUpgradeManager::AdjustCost(double unlockCost, int i) {
  const bool isDiscounted = i == kFirstSoldierForSale && GameConstant::Get().FirstSoldierCostDown &&
                            IsInFirstClassicStory() && Deck().SoldierGrade == 0;
  return isDiscounted ? unlockCost / kFirstSoldierDivisor : unlockCost;
}

void DeckUpgradeManager::Enabled() {
  Localizer::Localize(*References::Instance()->HeaderText, "upgrades");
  GetModel<ModelWalletDouble>().OnValueChanged.Add(this, &DeckUpgradeManager::CheckCost);
  // Wallet changes are not heard while the tab is disabled, so everything is rebuilt on opening.
  CheckCost();
}

void DeckUpgradeManager::Disabled() {
  if (!IsDestroying()) GetModel<ModelWalletDouble>().OnValueChanged.Remove(this, &DeckUpgradeManager::CheckCost);
}

void DeckUpgradeManager::CheckCost() {
  _showcase->Show(*CurrentRank().BaseStageInfo);
  for (int i = 0; i < std::ssize(_soldierUnlockTiles); ++i) SetUpSoldierTile(i);
  _energyChargeSpeedTile->SetUP(EnergyCost(), EnergyText(), CanAfford(EnergyCost()), [this] { BuyEnergyLevel(); });
  _castleHPTile->SetUP(CastleCost(), CastleText(), CanAfford(CastleCost()), [this] { BuyCastleLevel(); });
  UpdateTutorial();
}

void DeckUpgradeManager::UpdateUpgradable() {
  for (int i = 0; i < std::ssize(_soldierUnlockTiles); ++i) {
    _soldierUnlockTiles[i]->SetUnlockableState(CanAfford(SoldierCost(i)));
  }
  _energyChargeSpeedTile->SetUpgradable(CanAfford(EnergyCost()));
  _castleHPTile->SetUpgradable(CanAfford(CastleCost()));
}

// `at` throws when the rank lists fewer prices than there are tiles.
double DeckUpgradeManager::SoldierCost(int i) const { return AdjustCost(Parameters().UnlockSoldierCostList.at(i), i); }

double DeckUpgradeManager::EnergyCost() const {
  return Parameters().UpgradeCostOfEnergyChargeSpeed.GetCost(Deck().LvOfEnergyChargeSpeed);
}

double DeckUpgradeManager::CastleCost() const {
  return Parameters().UpgradeCostOfCastleHP.GetCost(Deck().LvOfCastleHP);
}

std::string DeckUpgradeManager::EnergyText() const {
  return ToText(Parameters().CalcEnergyChargeSpeed(Deck().LvOfEnergyChargeSpeed), "F2") + "/s";
}

std::string DeckUpgradeManager::CastleText() const {
  return ToBigNumString(Parameters().CalcCastleHP(Deck().LvOfCastleHP));
}

void DeckUpgradeManager::SetUpSoldierTile(int i) {
  const double price = SoldierCost(i);
  const PlayerDeckData& classicDeck = GetModel<ModelPlayerDeck>().Data;
  // The arrow needs a finished battle, because the tile's button stays disabled until then, and
  // enough cash for the price after any discount.
  const bool isPointedAt = i == kFirstSoldierForSale && ModelUserProperty::GetBattleCount() > 0 &&
                           IsInFirstClassicStory() && classicDeck.SoldierGrade == 0 && CanAfford(price);

  SoldierUnlockTile& tile = *_soldierUnlockTiles[i];
  tile.SetArrow(isPointedAt);
  // This runs at every rebuild, so the event is sent again for as long as the soldier is
  // affordable and still locked.
  if (isPointedAt && !classicDeck.IsSoldierUnlocked(i)) Ev::EventManager::TriggerEvent("StartUnlockSoldierTutorial");

  const BaseSoldierInfo& soldier = *CurrentRank().BaseStageInfo->SoldierInfos.at(i);
  tile.SetUP(soldier, soldier.Icon, price, Deck().IsSoldierUnlocked(i), CanAfford(price), [this, i] { BuySoldier(i); });
}

void DeckUpgradeManager::BuySoldier(int i) {
  // Testing the lock first keeps a second tap from paying for a soldier already owned.
  if (Deck().IsSoldierUnlocked(i) || !TryPay(SoldierCost(i))) return;
  Deck().UnlockSoldier(i);
  // The tile looks at this state right after its callback returns to decide whether to celebrate,
  // so it has to be set before this method ends.
  _soldierUnlockTiles[i]->SetUnlockState(true);
  UpdateUpgradable();
  Ev::EventManager::TriggerEvent("UnlockSoldier");
}

void DeckUpgradeManager::BuyEnergyLevel() {
  const double need = EnergyCost();
  // The tutorial ends with the purchase that leaves too little for another at the same price. At a
  // price of 10, cash of 25 leaves 15 and the tutorial goes on, while cash of 15 leaves 5 and ends
  // it. The test has to precede the payment, as it works from the balance before it.
  if (PlayModeManager::GetCash() - need < need) EndTutorial();
  if (!TryPay(need)) return;
  Deck().LvOfEnergyChargeSpeedUp();
  // Only the cost, the text and the button change here, so the callback from `CheckCost` stays in
  // place. The calls read the deck again and thus give the next level's price.
  _energyChargeSpeedTile->SetUpgradeCost(EnergyCost(), EnergyText(), CanAfford(EnergyCost()));
  UpdateUpgradable();
  UpdateTutorial();
}

void DeckUpgradeManager::BuyCastleLevel() {
  if (!TryPay(CastleCost())) return;
  Deck().LvOfCastleHPUp();
  _castleHPTile->SetUpgradeCost(CastleCost(), CastleText(), CanAfford(CastleCost()));
  UpdateUpgradable();
}

// The battle screen starts the tutorial; this tab only ends what it shows.
void DeckUpgradeManager::UpdateTutorial() {
  _isTutorialEnergyLevelUpEnd = Preferences::GetFlag(TUTORIAL_ENERGY_LEVEL_UP_END);
  // The shade leaves nothing to tap but the energy button, so it has to go as soon as that button is disabled.
  const bool isGuiding =
      !_isTutorialEnergyLevelUpEnd && !PopUpManager::Instance()->HasOpen() && CanAfford(EnergyCost());
  if (isGuiding) return;
  StageReferrence::Instance()->TutorialUpgradeBtnCursor->SetActive(false);
  // With tutorial speech enabled, the canvas and the shade are left as they are, and only the
  // cursor is hidden.
  if (GameConstant::Get().EnableTutorialSpeech) return;
  _upGradeButtonCanvas->SetOverrideSorting(false);
  _upGradeFourceBackGround->SetActive(false);
}

void DeckUpgradeManager::EndTutorial() {
  CloudData::Instance().SavePrefs(TUTORIAL_ENERGY_LEVEL_UP_END, 1);
  // The member still holds what the last `UpdateTutorial` read, so the event is skipped once the
  // end was known. Calling `UpdateTutorial` before this line would refresh the member and could
  // swallow the event.
  if (!_isTutorialEnergyLevelUpEnd) Ev::EventManager::TriggerEvent("EndFirstUpgrade");
  UpdateTutorial();
}

}  // namespace vesk
