/// The prices and the growth of the player's upgrades at one rank.
#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "framework/Util/ParameterData.h"

namespace vesk {

using ParameterFloatData = ParameterData<float>;
using ParameterDoubleData = ParameterData<double>;

/// A price curve: a list for the first levels, then a formula.
class UpgradeCostData {
 public:
  virtual ~UpgradeCostData() = default;

  /// The price of going from `lv` to the next.
  double GetCost(int lv) const;
  virtual double CalcCost(int lv) const = 0;

  std::vector<double> CostsOfEarlyPart;
};

class UpgradeCostOfEnergyChargeSpeedData final : public UpgradeCostData {
 public:
  void Describe(Fields& f);
  double CalcCost(int lv) const override { return lv < lvBorder ? calcA(lv) : calcB(lv); }

  /// A parabola with its low at levels 11 and 12, so the list should cover the levels before those.
  static double calcA(int lv);
  /// Grows by `pow` a level from the parabola's value at the border.
  double calcB(int lv) const;

  int lvBorder = 21;
  float pow = 1.18F;
};

class UpgradeCostOfCastleHPData final : public UpgradeCostData {
 public:
  void Describe(Fields& f);
  double CalcCost(int lv) const override;

  double Cost = 0;
  float CostIncreaseRatePerLv = 0;
};

class UpgradeParameterInfo : public Asset {
 public:
  void Describe(Fields& f) override;

  /// Energy a second. In the classic mode a tuning value takes the place of the table's base.
  virtual float CalcEnergyChargeSpeed(int lv) const;
  double CalcCastleHP(int lv) const { return CastleHP.BaseValue + CastleHP.IncreaseRatePerLv * lv; }
  virtual double GetCastleHP(int lv) const { return CalcCastleHP(lv); }

  /// The price of the next rank.
  double EvolutionCost = 0;
  /// By soldier kind.
  std::vector<double> UnlockSoldierCostList;
  UpgradeCostOfEnergyChargeSpeedData UpgradeCostOfEnergyChargeSpeed;
  UpgradeCostOfCastleHPData UpgradeCostOfCastleHP;
  ParameterFloatData EnergyChargeSpeed;
  ParameterDoubleData CastleHP;

 private:
  float BaseEnergyChargeSpeed() const;
};

}  // namespace vesk
