/*
 * Registers the classes for cloud saves and sign-in, then those that start remote services and
 * fetch remote settings. The remote values are added with a name given as text, unlike the other
 * types.
 */
#include "app/types/Types.h"
#include "engine/assets/TypeRegistry.h"
#include "framework/Architecture/Services/LocatorSetUpDefault.h"
#include "framework/CloudSave/CloudSaveManager.h"
#include "framework/CloudSave/PopUpFailedSignIn.h"
#include "framework/CloudSave/SaveNotice.h"
#include "framework/RemoteConfig/CloudMessagingInit.h"
#include "framework/RemoteConfig/RemoteConfigFetch.h"
#include "game/CloudSave/CloudLoad.h"
#include "game/CloudSave/LoginButton.h"
#include "game/CloudSave/SpareCopyAnswer.h"

namespace vesk {

void AddCloudTypes(TypeRegistry& types) {
  types.Add<CloudSaveManager, CloudLoad, PopUpFailedSignIn, SaveNotice, LoginButton, SpareCopyAnswer>();
  types.Add<LocatorSetUpDefault, RemoteServicesInit, RemoteConfigFetch, CloudMessagingInit>();
  // The text is separate from the type: renaming a class does not change the name it is registered
  // under. In these seven lines the two are spelled alike.
  types.AddAs<RCValueBool>("RCValueBool");
  types.AddAs<RCValueInt>("RCValueInt");
  types.AddAs<RCValueFloat>("RCValueFloat");
  types.AddAs<RCValueDouble>("RCValueDouble");
  types.AddAs<RCValueString>("RCValueString");
  types.AddAs<RCValueIntList>("RCValueIntList");
  types.AddAs<RCValueIntStringPairList>("RCValueIntStringPairList");
}

}  // namespace vesk
