/// The shop's once-a-day offers that have been bought today, by the offer's key.
#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "framework/Architecture/Models/SaveModel.h"
#include "game/Scripts/Models/Counters/DailyCount.h"

namespace vesk {

struct DailyRewardedCountData : DailyCount<OrderedMap<std::string, int>> {
  static int DailyMaxCount() { return 1; }
  bool CanReceive(const std::string& key) { return ReceivedCount[key] < DailyMaxCount(); }

  void Receive(const std::string& key) {
    ++ReceivedCount[key];
    OnReveive.Raise();
  }

  Signal<> OnReveive;
};

class ModelDailyRewardedCount : public SaveModel<DailyRewardedCountData> {
 public:
  ModelDailyRewardedCount() : SaveModel("DailyRewardedCount") {}
};

}  // namespace vesk
