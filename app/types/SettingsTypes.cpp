/*
 * Registers the settings pop-up, the version views and the debug menu.
 */
#include "app/types/Types.h"
#include "engine/assets/TypeRegistry.h"
#include "game/Scripts/Debug/DebugOpenCheck.h"
#include "game/Scripts/Debug/PopUpDebug.h"
#include "game/Scripts/Settings/CheckOldVersion.h"
#include "game/Scripts/Settings/OptionButton.h"
#include "game/Scripts/Settings/PopUpSetting.h"
#include "game/Scripts/Settings/PopupOldVersion.h"
#include "game/Scripts/Settings/VersionView.h"

namespace vesk {

void AddSettingsTypes(TypeRegistry& types) {
  // PopupOldVersion is written with a small u, unlike PopUpSetting beside it, and must match its
  // class.
  types.Add<OptionButton, PopUpSetting, VersionView, CheckOldVersion, PopupOldVersion>();
  types.Add<DebugOpenCheck, PopUpDebug, DebugWQ>();
}

}  // namespace vesk
