/*
 * Registers the season pass: its data and the check on it, the button and shop, the pop-ups, and
 * the list with its panels and chests. Thirteen types come through five headers.
 */
#include "app/types/Types.h"
#include "engine/assets/TypeRegistry.h"
#include "game/SeasonPass/CheckSeasonPass.h"
#include "game/SeasonPass/PopUpSeasonPass.h"
#include "game/SeasonPass/SeasonPassButton.h"
#include "game/SeasonPass/SeasonPassDataList.h"
#include "game/SeasonPass/SeasonPassListView.h"

namespace vesk {

void AddSeasonPassTypes(TypeRegistry& types) {
  types.Add<SeasonPassDataList, CheckSeasonPass>();
  types.Add<SeasonPassButton, SeasonPassTimeView, SeasonPassShop>();
  types.Add<PopUpSeasonPass, PopUpSeasonPassStart, PopUpSeasonPassEnd, PopUpSeasonPassPurchase>();
  types.Add<SeasonPassListView, SeasonPassPanel, SeasonPassContents, SeasonPassChest>();
}

}  // namespace vesk
