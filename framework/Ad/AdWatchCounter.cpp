#include "framework/Ad/AdWatchCounter.h"

#include "framework/Ad/AdCallBacks.h"
#include "framework/Ad/ModelAdWatchData.h"

namespace vesk {

void AdWatchCounter::Started() {
  // The handlers have no owner: the model lives as long as the hub does.
  auto& model = GetModel<ModelAdWatchData>();
  AdCallBacks::Interstitial().OnClosed.Add([&model] { model.AddInterstitialCount(1); });
  AdCallBacks::Rewarded().OnReceivedReward.Add(
      [&model](const std::string& name, int) { model.AddRewardCount(name, 1); });
}

}  // namespace vesk
