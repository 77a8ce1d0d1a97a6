/*
 * Keeps a free use as a saved flag that counts as unspent while nothing is stored, so spending it
 * means writing 0 under the key.
 */
#include "game/Scripts/Ads/FirstFreeUse.h"

#include "framework/Architecture/Models/Common/ModelVersion.h"
#include "framework/CloudSave/CloudData.h"

namespace vesk {

bool FirstFreeUse::IsLeft() const { return Preferences::GetFlag(saveKey, true); }

void FirstFreeUse::Spend() const { CloudData::Instance().SavePrefs(saveKey, 0); }

void FirstFreeUse::ApplyUpgradeGate() const {
  const auto& version = GetModel<ModelVersion>();
  if (!version.IsFirst() && version.LoadVersion() <= lastVersionWithout) Spend();
}

}  // namespace vesk
