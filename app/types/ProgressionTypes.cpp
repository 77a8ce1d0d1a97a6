#include "app/types/Types.h"
#include "engine/assets/TypeRegistry.h"
#include "game/Scripts/Progression/RankShowcase.h"
#include "game/Scripts/Progression/RankUp/DeckEvolutionManager.h"
#include "game/Scripts/Progression/RankUp/EvolutionSequence.h"
#include "game/Scripts/Progression/RankUp/EvolutionSequencePeriodView.h"
#include "game/Scripts/Progression/RankUp/PeriodView.h"
#include "game/Scripts/Progression/RankUp/SpendBtn.h"
#include "game/Scripts/Progression/RankUp/StoryClearView.h"
#include "game/Scripts/Progression/RankUp/UnlockEvolution.h"
#include "game/Scripts/Progression/Upgrades/DeckUpgradeManager.h"
#include "game/Scripts/Progression/Upgrades/OtherLvUpTile.h"
#include "game/Scripts/Progression/Upgrades/SoldierUnlockTile.h"
#include "game/Scripts/Progression/Upgrades/UpgradablePresenter.h"

namespace vesk {

void AddProgressionTypes(TypeRegistry& types) {
  types.Add<DeckUpgradeManager, SoldierUnlockTile, OtherLvUpTile, UpgradablePresenter, RankShowcase>();
  types.Add<DeckEvolutionManager, PeriodView, SpendBtn, UnlockEvolution>();
  types.Add<EvolutionSequence, EvolutionSequencePeriodView, StoryClearView>();
}

}  // namespace vesk
