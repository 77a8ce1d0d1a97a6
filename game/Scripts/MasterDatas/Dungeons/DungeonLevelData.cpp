/*
 * Names the fields of a dungeon level, checks that its lists fit its decks, and builds the enemy
 * soldiers. The base struct dresses the enemy deck at its listed strength, and `DungeonLevelData`
 * scales that result.
 */
#include "game/Scripts/MasterDatas/Dungeons/DungeonLevelData.h"

#include "engine/assets/ContentCheck.h"

namespace vesk {

void DungeonLevelInfo::Describe(Fields& f) {
  f.Optional("Stage", Stage);
  f("BGTemplate", BGTemplate);
  f("CastleTemplate", CastleTemplate);
  f("MyDeck", MyDeck);
  f.Optional("EnemyDeck", EnemyDeck);
  f("MySoldierInfos", MySoldierInfos);
  f("EnemySoldierInfos", EnemySoldierInfos);
  f.Optional("Boss", Boss);
  f("EnergyChargeSpeed", EnergyChargeSpeed);
  f("GemRewarded", GemRewarded);
  f("FirstSpawnIndexList", FirstSpawnIndexList);
  f("RandomSpawnCountList", RandomSpawnCountList);
  f("FirstPopTime", FirstPopTime);
  f("NormalSpawnInterval", NormalSpawnInterval);
  f("HP", HP);
  f.Check(EnemyDeck || Boss, "a level needs an enemy deck or a boss");
}

std::vector<SoldierData> DungeonLevelInfo::EnemySoldiers() const {
  return EnemyDeck ? EnemyDeck->Dress(EnemySoldierInfos) : std::vector<SoldierData>();
}

void DungeonLevelData::Describe(Fields& f) {
  DungeonLevelInfo::Describe(f);
  f("StateMulti", StateMulti);
}

void DungeonLevelData::Check(ContentCheck& check) {
  // Without an enemy deck this is 0, so a boss level with spawn counts or first spawns fails the
  // checks below.
  const auto enemyKinds = EnemyDeck ? std::ssize(EnemyDeck->Soldiers) : 0;
  check.Require(MySoldierInfos.size() >= MyDeck->Soldiers.size() && std::ssize(EnemySoldierInfos) >= enemyKinds,
                GetSource(), "every soldier needs a look");
  check.Require(std::ssize(RandomSpawnCountList) <= enemyKinds, GetSource(), "more counts than enemy kinds");
  for (const int kind : FirstSpawnIndexList) {
    check.Require(kind >= 0 && kind < enemyKinds, GetSource(), "the enemy deck has no kind " + std::to_string(kind));
  }
}

// Hides the base method rather than overriding it, so a call through a `DungeonLevelInfo` gives
// unscaled enemies.
std::vector<SoldierData> DungeonLevelData::EnemySoldiers() const {
  std::vector<SoldierData> soldiers = DungeonLevelInfo::EnemySoldiers();
  for (SoldierData& soldier : soldiers) {
    // `Dress` returned copies, so the deck keeps its numbers and repeated calls don't compound.
    // With a `StateMulti` of 1.5, 200 hit points become 300 each time.
    soldier.AttackDamage *= StateMulti;
    soldier.HP *= StateMulti;
  }
  return soldiers;
}

}  // namespace vesk
