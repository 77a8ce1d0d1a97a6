/*
 * Binds the settings of a fixed battle to their names in the data, with the castle templates and
 * the deck and battle records optional, and adds two fixed values to the fields of the ordinary
 * upgrade table.
 */
#include "game/Scripts/Battle/CreativeAdInfo.h"

namespace vesk {

void CreativeAdInfo::Describe(Fields& f) {
  f("IsActive", IsActive);
  f("castleHp", castleHp);
  f("castleEnemyHp", castleEnemyHp);
  f("energyInit", energyInit);
  f("energyChargeSpeed", energyChargeSpeed);
  f("soldiers", soldiers);
  f("soldiersEnemy", soldiersEnemy);
  f.Optional("castleTemplate", castleTemplate);
  f.Optional("castleEnemyTemplate", castleEnemyTemplate);
  f("EnemySpawnSetList", EnemySpawnSetList);
  f.Optional("DeckInfo", DeckInfo);
  f.Optional("BattleInfo", BattleInfo);
  f("PlayerDeckData", PlayerDeckData);
}

void UpgradeParameterInfoCreative::Describe(Fields& f) {
  UpgradeParameterInfo::Describe(f);
  f("castleHp", castleHp);
  f("energyChargeSpeed", energyChargeSpeed);
}

}  // namespace vesk
