/// The rewarded ads watched today: for gems in the shop, and for energy in battle.
#pragma once

#include "engine/core/Signal.h"
#include "framework/Architecture/Models/SaveModel.h"
#include "game/Scripts/Models/Counters/DailyCount.h"

namespace vesk {

struct GemRewardedAdCount : DailyCount<int> {
  static int DailyMaxCount();
  bool CanReceive() const { return ReceivedCount < DailyMaxCount(); }
  void Receive();

  Signal<> OnReveive;
};

class ModelGemRewardedAdCount : public SaveModel<GemRewardedAdCount> {
 public:
  ModelGemRewardedAdCount() : SaveModel("GemRewardedAdCount") {}
};

struct EnergyRewardedAdCount : DailyCount<int> {
  /// Whether the energy ad is on offer now. It brings the saved record's day up to date.
  static bool CheckCanReceive();

  static int DailyMaxCount();
  bool CanReceive() const { return ReceivedCount < DailyMaxCount(); }
  void Receive() { ++ReceivedCount; }
};

class ModelEnergyRewardedAdCount : public SaveModel<EnergyRewardedAdCount> {
 public:
  ModelEnergyRewardedAdCount() : SaveModel("EnergyRewardedAdCount") {}
};

}  // namespace vesk
