/// The all-time tally of watched ads.
#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "framework/Architecture/Models/Counts.h"
#include "framework/Architecture/Models/SaveModel.h"

namespace vesk {

// Holds all counts in one table by text key. A reward is counted twice: one named "coins" adds to
// "reward" for the total and to "reward_coins" for itself.
class ModelAdWatchData : public SaveModel<Tallies<std::string>> {
 public:
  // This text and the keys below name saved data, so changing one cuts off the counts already
  // stored under it.
  static constexpr char SAVE_KEY[] = "AD_DATA";
  static constexpr char INTER_KEY[] = "inter";
  static constexpr char REWARD_KEY[] = "reward";

  ModelAdWatchData() : SaveModel(SAVE_KEY) {}

  // The prefix keeps names apart from the fixed keys: a reward called "inter" is not counted among
  // the interstitials.
  static std::string RewardKey(const std::string& rewardName) { return "reward_" + rewardName; }
  static bool IsInited() { return CloudData::Instance().KeyExists(SAVE_KEY); }

  void AddInterstitialCount(int count);
  void AddRewardCount(const std::string& rewardName, int count);
  // Raises no signal, unlike the two methods above.
  void AddCount(const std::string& key, int count) { Tally(Data[key], count); }

  int GetCount(const std::string& key) const { return CountOf(Data, key); }
  int GetIntersitialCount() const { return GetCount(INTER_KEY); }
  int GetTotalRewardCount() const { return GetCount(REWARD_KEY); }
  int GetRewardCount(const std::string& rewardName) const { return GetCount(RewardKey(rewardName)); }

  /// With the new total.
  Signal<int> OnWatchInterstitial;
  /// With the reward's name, its count, and the count of all rewards.
  Signal<const std::string&, int, int> OnReceivedReward;
};

}  // namespace vesk
