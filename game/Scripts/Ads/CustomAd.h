/// The game's one way to earn a reward by an ad. It spends an ad-skip ticket first, and may show an interstitial in
/// place of the rewarded ad.
#pragma once

#include <string>

#include "framework/Ad/AdInitBase.h"
#include "framework/Architecture/SingletonBehaviour.h"

namespace vesk {

class GameEventRewardCustom;

class CustomAd : public SingletonBehaviour<CustomAd> {
 public:
  void Describe(Fields& f) override;

  /// With a ticket, `onRewardReceived` is called inside the call. The callbacks may outlive the caller.
  void ShowRewarded(const std::string& rewardName, int rewardCount, AdRewardCallback onRewardReceived,
                    AdCallback onClose = {}, AdCallback onFailed = {}, AdCallback onPreOpen = {});

 private:
  struct Request;

  void Woke() override;
  void Destroyed() override;

  bool IsInter() const;
  static void ShowSubstituteInterstitial(const Request& request);
  static void ShowRewardedAd(const Request& request);

  Ref<GameEventRewardCustom> _RewardCustomEvent;
  /// What the last loaded ad of each format would earn.
  double _rpaREWD = 0;
  double _rpaINT = 0;
  int _sdkListener = 0;
};

}  // namespace vesk
