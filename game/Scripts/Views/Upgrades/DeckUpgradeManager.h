/// The upgrade tab: sells the current rank's soldiers and the energy and castle levels, and ends the tutorial that
/// teaches the first of them.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace vesk {

class Canvas;
class OtherLvUpTile;
class RankShowcase;
class SoldierUnlockTile;

class DeckUpgradeManager : public Component {
 public:
  static constexpr char TUTORIAL_ENERGY_LEVEL_UP_END[] = "TutorialEnergyLevelUpEnd";

  void Describe(Fields& f) override;

  /// The price of soldier `i`, given the listed one: a new player gets the first one for sale at a discount.
  static double AdjustCost(double unlockCost, int i);

  /// Builds every tile.
  void CheckCost();
  /// Refreshes only which buttons are enabled.
  void UpdateUpgradable();

 private:
  void Enabled() override;
  void Disabled() override;

  double SoldierCost(int i) const;
  double EnergyCost() const;
  double CastleCost() const;
  std::string EnergyText() const;
  std::string CastleText() const;

  void SetUpSoldierTile(int i);
  void BuySoldier(int i);
  void BuyEnergyLevel();
  void BuyCastleLevel();

  void UpdateTutorial();
  void EndTutorial();

  std::vector<Ref<SoldierUnlockTile>> _soldierUnlockTiles;
  Ref<OtherLvUpTile> _energyChargeSpeedTile;
  Ref<OtherLvUpTile> _castleHPTile;
  /// The battle screen starts the tutorial by showing the shade and lifting this canvas above it.
  Ref<Canvas> _upGradeButtonCanvas;
  Ref<Node> _upGradeFourceBackGround;
  Ref<RankShowcase> _showcase;
  bool _isTutorialEnergyLevelUpEnd = false;
};

}  // namespace vesk
