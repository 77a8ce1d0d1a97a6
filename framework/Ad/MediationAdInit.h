/// The ad service on the platform's mediation. It keeps an ad of each format loaded and passes events on to the hub.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "framework/Ad/AdInitBase.h"
#include "framework/Ad/AdRevenuePaid.h"

namespace vesk {
namespace platform {

struct AdEvent;
struct AdInfo;

}  // namespace platform

/// An empty id switches its format off.
class AdUnitSettings : public Asset {
 public:
  void Describe(Fields& f) override;

  const std::string& INTER() const { return _interAnd; }
  const std::string& REWARDED() const { return _rewardedAnd; }
  const std::string& BANNER() const { return _bannerAnd; }

 private:
  std::string _interAnd;
  std::string _rewardedAnd;
  std::string _bannerAnd;
  std::string _interIOS;
  std::string _rewardedIOS;
  std::string _bannerIOS;
};

class MediationAdInit : public AdInitBase {
 public:
  void Describe(Fields& f) override;

  bool IsInitialized() const override { return _isInitialized; }
  bool IsInterstitialReady() const override;
  bool IsRewardedReady() const override;

  void HideBanner() override;
  /// The banner is created with the first loads, so there is nothing left to request.
  void RequestBanner() {}
  void SetRewardName(const std::string& rewardName, int rewardCount) override;

  Signal<> OnInitialized;

 private:
  void _Initialize() override { _Init(); }
  void _ShowInterstitial() override;
  void _ShowRewarded(const std::string& rewardName, int rewardCount) override;
  void _ShowBanner() override;

  void _Init();
  void OnSdkInitialized();

  void Forward(const platform::AdEvent& event) const;
  void ForwardFullScreen(const platform::AdEvent& event, const AdCallBacks::FullScreenSignals& hub) const;
  void OnAdRevenuePaidEvent(const platform::AdInfo& adInfo, AdType adType) const;

  void ReloadAfter(const platform::AdEvent& event) const;
  void LoadInterstitial() const;
  void LoadRewarded() const;
  void LoadBanner() const;
  void CreateBannerAd() const;

  Ref<AdUnitSettings> _adUnitSettngs;
  std::string _sdkKey;
  std::string _platformName;
  bool _isInitialized = false;

  /// Of the latest show.
  std::string _rewardName;
  int _rewardCount = 0;
};

}  // namespace vesk
