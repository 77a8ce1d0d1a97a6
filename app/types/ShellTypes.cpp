/*
 * Registers the frame around the game's screens: loading, consent, switching between screens and
 * tabs, and widgets that many views can share. Battle, shop and progression screens bring their
 * own classes through other functions.
 */
#include "app/types/Types.h"
#include "engine/assets/TypeRegistry.h"
#include "framework/GDPR/AdSdkConsent.h"
#include "framework/GDPR/GDPRManager.h"
#include "framework/GDPR/ObjectHolders.h"
#include "game/Scripts/Loading/CheckOpening.h"
#include "game/Scripts/Loading/LoadSceneScript.h"
#include "game/Scripts/Screens/PlayModeInit.h"
#include "game/Scripts/Screens/ScreenCard.h"
#include "game/Scripts/Screens/ScreenSwitcher.h"
#include "game/Scripts/Screens/ScreenUpgrade.h"
#include "game/Scripts/Screens/StageFooter.h"
#include "game/Scripts/UIs/Shell/References.h"
#include "game/Scripts/UIs/Tabs/TabSwitcher.h"
#include "game/Scripts/UIs/Widgets/IconTextView.h"
#include "game/Scripts/UIs/Widgets/LockNotice.h"
#include "game/Scripts/UIs/Widgets/LockStory.h"
#include "game/Scripts/UIs/Widgets/PotionCountView.h"
#include "game/Scripts/UIs/Widgets/ProgressUI.h"
#include "game/Scripts/UIs/Widgets/SafeArea.h"
#include "game/Scripts/UIs/Widgets/SpriteSetter.h"
#include "game/Scripts/UIs/Widgets/SyncTransform.h"
#include "game/Scripts/UIs/Widgets/ToggleMobileUI.h"
#include "game/Scripts/UIs/Widgets/UISwitcher.h"
#include "game/Scripts/Views/Missions/MissionView.h"

namespace vesk {

void AddShellTypes(TypeRegistry& types) {
  types.Add<LoadSceneScript, ProgressUI, CheckOpening>();
  // AfterConsent, GDPRInit, OnGDPRApproved and GDPRFailed have no headers of their own names and
  // come in through the consent headers.
  types.Add<GDPRManager, AfterConsent, GDPRInit, OnGDPRApproved, AdSdkConsent, GDPRFailed>();
  // ScreenCard and ScreenUpgrade are here, whereas ScreenShop, ScreenBattle and ScreenDungeon are
  // added with their own features.
  types.Add<PlayModeInit, References, NavigationLock, ScreenSwitcher, StageFooter, ScreenCard, ScreenUpgrade>();
  types.Add<TabCell, TabGroup, TabSwitcher>();
  types.Add<SafeArea, SyncTransform, UISwitcher, ToggleMobileUI, SpriteSetter, IconTextView>();
  // MissionView is added here and not in AddMissionTypes.
  types.Add<LockStory, LockNotice, MissionView, PotionCountView>();
}

}  // namespace vesk
