#include "game/Scripts/Models/Collection/ModelLevelOfGacha.h"

#include <algorithm>

#include "framework/Architecture/Models/Common/ModelVersion.h"

namespace vesk {
namespace {

constexpr int kFirstVersionWithShortLevels = 307;

}  // namespace

// A save of an older version, still to be converted, may hold up to twice the cards of a level.
void LevelOfGachaData::Describe(Fields& f) {
  CopyLevel::Describe(f);
  f.Check(Lv >= 0 && Lv <= kMostLevel && Progress >= 0 && Progress < OldNeedCountForLvUp(),
          "no draw level is so high, or takes so many cards");
}

void ModelLevelOfGacha::Load() {
  if (IsLoaded()) return;
  SaveModel::Load();

  const auto& version = GetModel<ModelVersion>();
  if (!version.IsFirst() && version.LoadVersion() >= kFirstVersionWithShortLevels) return;
  if (Data.Lv == 0 && Data.Progress == 0) return;
  Data.Lv = std::min(2 * Data.Lv + 1, LevelOfGachaData::kMostLevel);
  // The new version is stored already, so no later launch would convert it.
  Save();
}

}  // namespace vesk
