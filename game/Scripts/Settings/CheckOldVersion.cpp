/*
 * Compares the running version with the one in the remote configuration, once the fetch has
 * delivered it, and opens the update pop-up if the announced one is higher.
 */
#include "game/Scripts/Settings/CheckOldVersion.h"

#include "engine/assets/Fields.h"
#include "engine/core/Errors.h"
#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/Architecture/Models/Common/ModelVersion.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/RemoteConfig/RemoteConfigFetch.h"

namespace vesk {
namespace {

bool IsNewer(std::string_view version) {
  try {
    // Strictly less, so an equal version does not count as newer.
    return VersionSave::NowVersion() < VersionSave::GetVersionNum(version);
  } catch (const DataError&) {
    return false;
  }
}

}  // namespace

void CheckOldVersion::Describe(Fields& f) { f("rcFetch", _rcFetch); }

void CheckOldVersion::Started() {
  RemoteConfigFetch::OnFetched().Add(this, &CheckOldVersion::CheckVersion);
  // The fetch may have finished before the listener was added, and its event would then be missed.
  if (_rcFetch->IsAlreadyFetched()) CheckVersion();
}

void CheckOldVersion::CheckVersion() {
  if (IsNewer(GameConstant::Get().LatestVersion)) PopUpManager::Instance()->Open(PopUpKey::OldVersion);
}

}  // namespace vesk
