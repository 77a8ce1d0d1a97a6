/// The level of the card draw, which rises with the cards drawn and sets the odds.
#pragma once

#include "framework/Architecture/Models/SaveModel.h"
#include "game/Scripts/Models/Collection/CopyLevel.h"

namespace vesk {

struct LevelOfGachaData : CopyLevel<LevelOfGachaData> {
  static constexpr int kCardsPerLevel = 5;

  int NeedCountForLvUp() const { return kCardsPerLevel * (Lv + 1); }
  /// The rule of older versions, whose levels were twice as long.
  int OldNeedCountForLvUp() const { return 2 * NeedCountForLvUp(); }
};

class ModelLevelOfGacha : public SaveModel<LevelOfGachaData> {
 public:
  ModelLevelOfGacha() : SaveModel("LevelOfGacha") {}

  /// Converts a level that was saved under the older rule, once.
  void Load() override;
};

}  // namespace vesk
