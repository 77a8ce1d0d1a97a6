/*
 * Hands one registry to the feature functions in turn, so that a single call to AddAllTypes
 * registers what they all add; a new feature's function must be called here too, since declaring
 * it registers nothing.
 */
#include "app/types/Types.h"

namespace vesk {

void AddAllTypes(TypeRegistry& types) {
  // The engine has added its own.
  AddFrameworkTypes(types);
  AddTableTypes(types);
  AddSoundTypes(types);
  AddCloudTypes(types);
  AddChannelTypes(types);
  AddModelTypes(types);
  AddProgressionTypes(types);
  AddBattleScreenTypes(types);
  AddDungeonTypes(types);
  AddModeTypes(types);
  AddWidgetTypes(types);
  AddAdTypes(types);
  AddAnalyticsTypes(types);
  AddPackTypes(types);
  AddSettingsTypes(types);
  AddShellTypes(types);
  AddBattleTypes(types);
  AddLoginRewardTypes(types);
  AddEndlessOfferTypes(types);
  AddMissionTypes(types);
  AddSeasonPassTypes(types);
  AddTutorialTypes(types);
}

}  // namespace vesk
