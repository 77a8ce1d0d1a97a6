#include "game/Scripts/MasterDatas/Stages/TutorialInfos.h"

#include <algorithm>

#include "framework/RemoteConfig/GameConstant.h"
#include "game/Scripts/MasterDatas/Lookup.h"

namespace vesk {

void TutorialInfo::Describe(Fields& f) {
  f("CastleHp", CastleHp);
  f("CastleEnemyHp", CastleEnemyHp);
  f("BattleInfo", BattleInfo);
  f("DeckInfo", DeckInfo);
  f.Check(CastleHp > 0 && CastleEnemyHp > 0, "a castle needs hit points");
}

void TutorialInfos::Describe(Fields& f) { f("Infos", Infos); }

const TutorialInfo& TutorialInfos::TutorialInfo() const {
  // The value is remote, and a negative one must not keep a new player from the first battle.
  return *Wrapped(Infos, std::max(GameConstant::Get().TutorialInfoKind, 0));
}

}  // namespace vesk
