/// The settings of a fixed battle for an advertisement, which ignores the player's progress. Nothing starts one yet.
#pragma once

#include <vector>

#include "game/Scripts/MasterDatas/Stages/StoryListInfo.h"
#include "game/Scripts/Models/Progress/ModelPlayerDeck.h"

namespace vesk {

class CreativeAdInfo : public Asset {
 public:
  void Describe(Fields& f) override;

  bool IsActive = false;
  double castleHp = 999;
  double castleEnemyHp = 999;
  int energyInit = 1;
  float energyChargeSpeed = 1;
  std::vector<Ref<BaseSoldierInfo>> soldiers;
  std::vector<Ref<BaseSoldierInfo>> soldiersEnemy;
  Template<Castle> castleTemplate;
  Template<Castle> castleEnemyTemplate;
  std::vector<EnemySpawnSet> EnemySpawnSetList;
  Ref<vesk::DeckInfo> DeckInfo;
  Ref<vesk::BattleInfo> BattleInfo;
  vesk::PlayerDeckData PlayerDeckData;
};

/// The same numbers at every level.
class UpgradeParameterInfoCreative : public UpgradeParameterInfo {
 public:
  void Describe(Fields& f) override;

  float CalcEnergyChargeSpeed(int /*lv*/) const override { return energyChargeSpeed; }
  double GetCastleHP(int /*lv*/) const override { return castleHp; }

  double castleHp = 999;
  float energyChargeSpeed = 1;
};

}  // namespace vesk
