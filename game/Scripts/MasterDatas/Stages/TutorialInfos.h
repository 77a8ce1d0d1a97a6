/// The set-ups of the tutorial battle, of which a tuning value chooses one.
#pragma once

#include <vector>

#include "game/Scripts/MasterDatas/Stages/StoryListInfo.h"

namespace vesk {

class TutorialInfo : public Asset {
 public:
  void Describe(Fields& f) override;

  int CastleHp = 2;
  double CastleEnemyHp = 20;
  Ref<vesk::BattleInfo> BattleInfo;
  Ref<vesk::DeckInfo> DeckInfo;
};

class TutorialInfos : public Asset {
 public:
  void Describe(Fields& f) override;

  /// The one in use.
  const vesk::TutorialInfo& TutorialInfo() const;

  std::vector<Ref<vesk::TutorialInfo>> Infos;
};

}  // namespace vesk
