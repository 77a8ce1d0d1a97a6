#include "game/Scripts/Models/Collection/ModelLevelOfGacha.h"

#include "framework/Architecture/Models/Common/ModelVersion.h"

namespace vesk {
namespace {

constexpr int kFirstVersionWithShortLevels = 307;

}  // namespace

void ModelLevelOfGacha::Load() {
  if (IsLoaded()) return;
  SaveModel::Load();

  const auto& version = GetModel<ModelVersion>();
  if (!version.IsFirst() && version.LoadVersion() >= kFirstVersionWithShortLevels) return;
  if (Data.Lv == 0 && Data.Progress == 0) return;
  Data.Lv = 2 * Data.Lv + 1;
  // The new version is stored already, so no later launch would convert it.
  Save();
}

}  // namespace vesk
