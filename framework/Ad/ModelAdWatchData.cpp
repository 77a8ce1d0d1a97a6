/*
 * Adds watched ads to the tallies first and raises the signals afterwards, so that handlers
 * receive totals which include the new ads.
 */
#include "framework/Ad/ModelAdWatchData.h"

namespace vesk {

void ModelAdWatchData::AddInterstitialCount(int count) {
  AddCount(INTER_KEY, count);
  OnWatchInterstitial.Raise(GetIntersitialCount());
}

void ModelAdWatchData::AddRewardCount(const std::string& rewardName, int count) {
  AddCount(REWARD_KEY, count);
  AddCount(RewardKey(rewardName), count);
  OnReceivedReward.Raise(rewardName, GetRewardCount(rewardName), GetTotalRewardCount());
}

}  // namespace vesk
