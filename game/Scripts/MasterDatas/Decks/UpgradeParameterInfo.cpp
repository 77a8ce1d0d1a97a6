/*
 * Works out what upgrades cost and what they give. `GetCost` takes a price from the early list
 * where there is one and otherwise asks the subclass for its formula. The energy charge speed
 * grows in a straight line from a base that depends on the player's mode and place.
 */
#include "game/Scripts/MasterDatas/Decks/UpgradeParameterInfo.h"

#include <cmath>

#include "engine/core/Log.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "game/Scripts/MasterDatas/Decks/SoldierData.h"
#include "game/Scripts/MasterDatas/Lookup.h"
#include "game/Scripts/MasterDatas/PlayerStanding.h"

namespace vesk {

double UpgradeCostData::GetCost(int lv) const {
  // The formula gets `lv` itself, not the distance past the end of the list.
  const double* listed = EntryAt(CostsOfEarlyPart, lv);
  return listed ? *listed : CalcCost(lv);
}

void UpgradeCostOfEnergyChargeSpeedData::Describe(Fields& f) {
  f("CostsOfEarlyPart", CostsOfEarlyPart);
  f("lvBorder", lvBorder);
  f("pow", pow);
  f.Check(pow > 1, "prices must rise");
}

// Gives 337 at level 0, 73 at levels 11 and 12, and 253 at level 21.
double UpgradeCostOfEnergyChargeSpeedData::calcA(int lv) { return (2 * lv - 48) * (lv + 1) + 385; }

double UpgradeCostOfEnergyChargeSpeedData::calcB(int lv) const {
  // At the border the exponent is 0, so the two curves meet: with the defaults level 21 costs 253
  // and level 22 about 298.5.
  return calcA(lvBorder) * std::pow(pow, static_cast<float>(lv - lvBorder));
}

void UpgradeCostOfCastleHPData::Describe(Fields& f) {
  f("CostsOfEarlyPart", CostsOfEarlyPart);
  f("Cost", Cost);
  f("CostIncreaseRatePerLv", CostIncreaseRatePerLv);
  f.Check(Cost >= 1 && CostIncreaseRatePerLv > 1, "prices must start at 1 or more, and rise");
}

double UpgradeCostOfCastleHPData::CalcCost(int lv) const {
  // Rounded down to a whole price: a `Cost` of 100 and a rate of 1.5 give 225 at level 2.
  return std::floor(std::pow(CostIncreaseRatePerLv, static_cast<float>(lv)) * static_cast<float>(Cost));
}

void UpgradeParameterInfo::Describe(Fields& f) {
  f("EvolutionCost", EvolutionCost);
  f("UnlockSoldierCostList", UnlockSoldierCostList);
  f("UpgradeCostOfEnergyChargeSpeed", UpgradeCostOfEnergyChargeSpeed);
  f.Required("UpgradeCostOfCastleHP", UpgradeCostOfCastleHP);
  f.Required("EnergyChargeSpeed", EnergyChargeSpeed);
  f.Required("CastleHP", CastleHP);
  f.Check(UnlockSoldierCostList.size() == kSoldierKinds, "each of the three soldiers needs a price");
  f.Check(CastleHP.BaseValue > 0, "a castle needs hit points");
}

float UpgradeParameterInfo::CalcEnergyChargeSpeed(int lv) const {
  float base = EnergyChargeSpeed.BaseValue;
  try {
    // If the lookup throws a logic error, `base` keeps the table's value and the error is logged;
    // other exceptions pass through.
    base = BaseEnergyChargeSpeed();
  } catch (const std::logic_error& error) {
    LogError(error.what());
  }
  return EnergyChargeSpeed.IncreaseRatePerLv * static_cast<float>(lv) + base;
}

float UpgradeParameterInfo::BaseEnergyChargeSpeed() const {
  if (PlayerStanding::Mode() != ModeWQ::Classic) return EnergyChargeSpeed.BaseValue;
  const GameConstant& tuning = GameConstant::Get();
  // Tested before the rank, so a tutorial battle gets its own base even at the first rank.
  if (PlayerStanding::IsTutorialBattle()) return tuning.TutorialEnergyChargeSpeedBaseup;
  const PlayerStanding::Place classic = PlayerStanding::PlaceIn(ModeWQ::Classic);
  const bool isFirstRank = classic.Story == 0 && classic.Rank == 0;
  return isFirstRank ? tuning.EnergyChargeSpeedBaseup : tuning.EnergyChargeSpeedBaseup_All;
}

}  // namespace vesk
