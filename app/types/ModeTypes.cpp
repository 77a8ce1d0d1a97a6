/*
 * Registers the classes of the play modes beside the normal battle, such as events with their
 * missions, the race ranking and medals. Their tables are added by AddTableTypes, and
 * PlayModeManager by AddModelTypes.
 */
#include "app/types/Types.h"
#include "engine/assets/TypeRegistry.h"
#include "game/Scripts/PlayMode/EventMissionCompleter.h"
#include "game/Scripts/PopUps/Modes/PopUpEditPlayerName.h"
#include "game/Scripts/PopUps/Modes/PopUpEnterEvent.h"
#include "game/Scripts/PopUps/Modes/PopUpEventMissionList.h"
#include "game/Scripts/PopUps/Modes/PopUpMedal.h"
#include "game/Scripts/PopUps/Modes/PopUpRaceRanking.h"
#include "game/Scripts/Screens/Battle/BattleCalendar.h"
#include "game/Scripts/Shop/EventBoostOffers.h"
#include "game/Scripts/Views/Modes/EventIconView.h"
#include "game/Scripts/Views/Modes/EventMissionListItemView.h"
#include "game/Scripts/Views/Modes/ModeWidgets.h"
#include "game/Scripts/Views/Modes/RaceRankingListItemView.h"

namespace vesk {

void AddModeTypes(TypeRegistry& types) {
  // BattleCalendar is declared among the battle screen's headers but is added here, not in
  // AddBattleScreenTypes.
  types.Add<BattleCalendar, EventIconView, RaceRankingListItemView, RaceRankingListItemShortView>();
  types.Add<RaceRankingListShortView, EventMissionListItemView>();
  types.Add<PopUpRaceRanking, PopUpRaceRankingResult, PopUpEditPlayerName, PopUpEnterEvent, PopUpBeforeEvent>();
  types.Add<PopUpEventMissionList, PopUpEventMissionComplete, EventMissionCompleter>();
  // The event boost's shop tile and offers stay with the event classes, apart from the shop tiles
  // of AddPackTypes.
  types.Add<ShopItemEventBoostView, EventBoostOffers, Medal, MedalButton, PopUpMedal>();
  types.Add<CoinWithSpriteSetter, ProductionImageSwitcher>();
}

}  // namespace vesk
