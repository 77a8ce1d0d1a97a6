#include "game/Scripts/MasterDatas/Stages/TutorialInfos.h"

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
  return *Wrapped(Infos, GameConstant::Get().TutorialInfoKind);
}

}  // namespace vesk
