/*
 * Finds the battle or the soldier deck that replaces a story's own for one group of players.
 * PlayersOverrideID gives the group from the player's loyalty and the tuning values, and the
 * lookups take such a group id beside the mode and the indices. Each returns the first entry whose
 * scope covers them and whose battle or rank matches.
 */
#include "game/Scripts/MasterDatas/Stages/OverrideInfos.h"

#include "framework/RemoteConfig/GameConstant.h"
#include "framework/UserProperty/ModelUserProperty.h"
#include "game/Scripts/MasterDatas/Lookup.h"

namespace vesk {

void OverrideScope::Describe(Fields& f) {
  f("Mode", Mode);
  f("OverrideID", OverrideID);
  f("Story", Story);
  f.Check(Story >= 1, "stories count from 1");
}

void OverrideBattleInfo::Describe(Fields& f) {
  // The base Describe is not virtual and is hidden by this one, so it is called by name; without
  // the call, Mode, OverrideID and Story would be neither described nor checked.
  OverrideScope::Describe(f);
  f("Battle", Battle);
  f("BattleInfo", BattleInfo);
  f.Check(Battle >= 1, "battles count from 1");
}

void OverrideSoldierInfo::Describe(Fields& f) {
  OverrideScope::Describe(f);
  f("SoldierRank", SoldierRank);
  f("DeckInfo", DeckInfo);
  f.Check(SoldierRank >= 1, "ranks count from 1");
}

void OverrideInfos::Describe(Fields& f) {
  f("BattleList", BattleList);
  f("SoldierList", SoldierList);
}

int OverrideInfos::PlayersOverrideID() {
  const GameConstant& tuning = GameConstant::Get();
  const bool isLoyal = GetModel<ModelUserProperty>().Data.IsLoyal();
  return isLoyal ? tuning.StageDistribution_Loyal : tuning.StageDistribution_NotLoyal;
}

const OverrideBattleInfo* OverrideInfos::GetOverrideBattleInfo(ModeWQ mode, int timeline, int currentBattle,
                                                               int overrideID) const {
  return FirstWhere(BattleList, [&](const OverrideBattleInfo& entry) {
    // Indices from 0 meet a table that counts from 1: timeline 0 and currentBattle 2 match Story
    // 1, Battle 3.
    return entry.Covers(mode, timeline, overrideID) && entry.Battle == currentBattle + 1;
  });
}

const OverrideSoldierInfo* OverrideInfos::GetOverrideSoldierInfo(ModeWQ mode, int timeline, int soldierRank,
                                                                 int overrideID) const {
  return FirstWhere(SoldierList, [&](const OverrideSoldierInfo& entry) {
    return entry.Covers(mode, timeline, overrideID) && entry.SoldierRank == soldierRank + 1;
  });
}

}  // namespace vesk
