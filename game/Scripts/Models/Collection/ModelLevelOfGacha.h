/// The level of the card draw, which rises with the cards drawn and sets the odds.
#pragma once

#include "framework/Architecture/Models/SaveModel.h"
#include "game/Scripts/Models/Collection/CopyLevel.h"

namespace vesk {

/// A saved level past the last, or more cards than a level takes, counts as damage.
struct LevelOfGachaData : CopyLevel<LevelOfGachaData> {
  static constexpr int kCardsPerLevel = 5;
  /// Each level takes five cards more than the one before, so this one takes 25 billion of them. The level stops here.
  static constexpr int kMostLevel = 100'000;

  void Describe(Fields& f);

  int NeedCountForLvUp() const { return kCardsPerLevel * (Lv + 1); }
  /// The rule of older versions, whose levels were twice as long.
  int OldNeedCountForLvUp() const { return 2 * NeedCountForLvUp(); }
  bool CanLvUp() const { return Lv < kMostLevel && CopyLevel::CanLvUp(); }
};

class ModelLevelOfGacha : public SaveModel<LevelOfGachaData> {
 public:
  ModelLevelOfGacha() : SaveModel("LevelOfGacha") {}

  /// Converts a level that was saved under the older rule, once.
  void Load() override;
};

}  // namespace vesk
