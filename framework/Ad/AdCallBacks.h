/// The run-wide hub on which the ad service announces what its ads do.
#pragma once

#include <string>

#include "engine/core/PerRun.h"
#include "engine/core/Signal.h"

namespace vesk {

struct AdRevenuePaid;

class AdCallBacks {
 public:
  /// The text is the reward name of the show in progress.
  struct FullScreenSignals {
    Signal<> OnLoaded;
    Signal<> OnLoadFailed;
    Signal<> OnPreShow;
    Signal<const std::string&> OnOpen;
    Signal<const std::string&> OnOpenFailed;
    Signal<const std::string&> OnClosed;
  };

  struct RewardedSignals : FullScreenSignals {
    /// With the reward's name and count.
    Signal<const std::string&, int> OnReceivedReward;
  };

  struct BannerSignals {
    Signal<> OnLoaded;
    Signal<> OnLoadFailed;
    Signal<> OnShown;
    Signal<> OnShowFailed;
    Signal<> OnHidden;
  };

  static Signal<>& OnSdkInitialized() { return PerRun<AdCallBacks>()._onSdkInitialized; }
  static Signal<const AdRevenuePaid&>& OnAdRevenuePaid() { return PerRun<AdCallBacks>()._onAdRevenuePaid; }

  static FullScreenSignals& Interstitial() { return PerRun<AdCallBacks>()._interstitial; }
  static RewardedSignals& Rewarded() { return PerRun<AdCallBacks>()._rewarded; }
  static BannerSignals& Banner() { return PerRun<AdCallBacks>()._banner; }

 private:
  Signal<> _onSdkInitialized;
  Signal<const AdRevenuePaid&> _onAdRevenuePaid;
  FullScreenSignals _interstitial;
  RewardedSignals _rewarded;
  BannerSignals _banner;
};

}  // namespace vesk
