/// Battles and decks that take the place of a story's own for one group of players.
#pragma once

#include <vector>

#include "game/Scripts/MasterDatas/Modes/ModeWQ.h"
#include "game/Scripts/MasterDatas/Stages/StoryListInfo.h"

namespace vesk {

/// Whom an override is for. Stories, battles and ranks count from 1 here.
struct OverrideScope {
  void Describe(Fields& f);
  bool Covers(ModeWQ mode, int timeline, int overrideID) const {
    return Mode == mode && OverrideID == overrideID && Story == timeline + 1;
  }

  ModeWQ Mode = ModeWQ::Classic;
  int OverrideID = 0;
  int Story = 0;
};

struct OverrideBattleInfo : OverrideScope {
  void Describe(Fields& f);

  int Battle = 0;
  Ref<vesk::BattleInfo> BattleInfo;
};

struct OverrideSoldierInfo : OverrideScope {
  void Describe(Fields& f);

  int SoldierRank = 0;
  Ref<vesk::DeckInfo> DeckInfo;
};

/// Both kinds in one record. No table holds it.
struct OverrideInfo : OverrideScope {
  int Battle = 0;
  int SoldierRank = 0;
  Ref<vesk::BattleInfo> BattleInfo;
  Ref<vesk::DeckInfo> DeckInfo;
};

class OverrideInfos : public Asset {
 public:
  void Describe(Fields& f) override;

  /// The group that this player is in.
  static int PlayersOverrideID();

  /// These take indices from 0, and give null where nothing is overridden.
  const OverrideBattleInfo* GetOverrideBattleInfo(ModeWQ mode, int timeline, int currentBattle, int overrideID) const;
  const OverrideSoldierInfo* GetOverrideSoldierInfo(ModeWQ mode, int timeline, int soldierRank, int overrideID) const;

  std::vector<OverrideBattleInfo> BattleList;
  std::vector<OverrideSoldierInfo> SoldierList;
};

}  // namespace vesk
