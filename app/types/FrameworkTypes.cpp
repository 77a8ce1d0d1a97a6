/*
 * Registers the base that the game's own classes build on: models and master data, events, pop-ups
 * and screens, localisation and small utilities. Game classes of the same kinds are added by the
 * other functions.
 */
#include "app/types/Types.h"
#include "engine/assets/TypeRegistry.h"
#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/Architecture/Flow/Screen/ScreenManager.h"
#include "framework/Architecture/MasterData.h"
#include "framework/Architecture/Models/Models.h"
#include "framework/Architecture/Services/LocatorInit.h"
#include "framework/EventSystem/EventManager.h"
#include "framework/Localize/LanguageFont.h"
#include "framework/Localize/LocalizeDataAsset.h"
#include "framework/Localize/LocalizerData.h"
#include "framework/Localize/TextLocalizer.h"
#include "framework/Other/DebugStageSetting.h"
#include "framework/Util/DTTM.h"
#include "framework/Util/DebugSpeed.h"
#include "framework/Util/RoutineRunner.h"
#include "framework/Util/TimeTicker.h"

namespace vesk {

void AddFrameworkTypes(TypeRegistry& types) {
  // EventManager needs its qualifier, as it is declared inside Ev. LocatorInit is added here, but
  // LocatorSetUpDefault goes through AddCloudTypes.
  types.Add<Models, MasterData, MasterDataList, LocatorInit, Ev::EventManager>();
  types.Add<PopUpManager, PopUpSubManager, PopUpDefault, PopUpResultBase, ScreenManager>();
  types.Add<LocalizeDataAsset, LocalizerData, TextLocalizer, LanguageFont>();
  types.Add<DTTM, RoutineRunner, TimeTicker, IntValueScriptable>();
  // The debug pop-up and the check that opens it are in AddSettingsTypes.
  types.Add<DebugSpeed, DebugStageSetting>();
}

}  // namespace vesk
