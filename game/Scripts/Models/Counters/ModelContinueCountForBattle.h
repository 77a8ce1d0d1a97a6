/// The continues bought since the classic story last advanced. Each makes the next dearer.
#pragma once

#include "framework/Architecture/Models/SaveModel.h"

namespace vesk {

struct ContinueCountForBattleData {
  static constexpr double kGemsPerStep = 50;

  void Describe(Fields& f) { f("Count", Count); }

  /// The price of the next continue.
  double GetGem() const { return kGemsPerStep * Count + kGemsPerStep; }
  void Add() { ++Count; }
  void Reset() { Count = 0; }

  int Count = 0;
};

class ModelContinueCountForBattle : public SaveModel<ContinueCountForBattleData> {
 public:
  ModelContinueCountForBattle() : SaveModel("ContinueCountForBattle", SecondLoad::IsIgnored) {}
};

}  // namespace vesk
