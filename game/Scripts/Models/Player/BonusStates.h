/// The two timed bonuses: more coins from battles, and more energy at their start.
#pragma once

#include <algorithm>

#include "engine/core/DateTime.h"
#include "engine/core/Signal.h"
#include "framework/Architecture/Models/SaveModel.h"

namespace vesk {

struct BonusStateData {
  void Describe(Fields& f) { f("EndTime", EndTime); }

  bool IsActivated() const { return EndTime >= DateTime::Now(); }

  /// Extends a running bonus, or starts one from now.
  void AddLimit(TimeSpan span) {
    EndTime = std::max(EndTime, DateTime::Now()) + span;
    OnChangeIsActivated.Raise(IsActivated());
  }

  DateTime EndTime;
  /// Not raised when the time runs out.
  Signal<bool> OnChangeIsActivated;
};

class ModelBonusCashState : public SaveModel<BonusStateData> {
 public:
  ModelBonusCashState() : SaveModel("BonusCashState") {}
};

class ModelBonusProductState : public SaveModel<BonusStateData> {
 public:
  ModelBonusProductState() : SaveModel("BonusProductState") {}
};

}  // namespace vesk
