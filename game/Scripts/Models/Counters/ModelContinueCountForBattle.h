/// The continues bought since the classic story last advanced. Each makes the next dearer.
#pragma once

#include <algorithm>

#include "framework/Architecture/Models/SaveModel.h"

namespace vesk {

struct ContinueCountForBattleData {
  static constexpr double kGemsPerStep = 50;
  /// The millionth continue costs fifty million gems, and all of them together 25 trillion. The count stops here, and
  /// one below nought or past it counts as damage.
  static constexpr int kMostContinues = 1'000'000;

  void Describe(Fields& f) {
    f("Count", Count);
    f.Check(Count >= 0 && Count <= kMostContinues, "no one could buy so many continues");
  }

  /// The price of the next continue.
  double GetGem() const { return kGemsPerStep * Count + kGemsPerStep; }
  void Add() { Count = std::min(Count + 1, kMostContinues); }
  void Reset() { Count = 0; }

  int Count = 0;
};

class ModelContinueCountForBattle : public SaveModel<ContinueCountForBattleData> {
 public:
  ModelContinueCountForBattle() : SaveModel("ContinueCountForBattle", SecondLoad::IsIgnored) {}
};

}  // namespace vesk
