/// The one way to show an ad: `Locator::Resolve<AdInitBase>()`. It runs one full-screen ad at a time.
#pragma once

#include <functional>
#include <string>

#include "engine/core/PerRun.h"
#include "framework/Ad/AdCallBacks.h"
#include "framework/Architecture/Services/IService.h"

namespace vesk {

struct AdStates {
  static AdStates& Get() { return PerRun<AdStates>(); }

  bool IsAlreadyInitStarted = false;
};

/// Each callback of a show may be empty, and gets the reward's name.
using AdCallback = std::function<void(const std::string& rewardName)>;
using AdRewardCallback = std::function<void(const std::string& rewardName, int rewardCount)>;

class AdInitBase : public ScriptableServiceBase {
 public:
  void Initialize() override;

  virtual bool IsInitialized() const = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual bool IsRewardedReady() const = 0;
  bool IsFullScreenAdRunning() const { return IsRewardAdRunning || IsInterAdRunning; }

  /// While another ad runs, a show is dropped without a word. Otherwise exactly one of its outcomes is called; with no
  /// ad ready that is `onFailed`, inside the call. `onPreOpen` is always called inside it, if at all.
  void ShowInterstitial(const std::string& rewardName, int rewardCount, AdCallback onClose, AdCallback onFailed = {},
                        AdCallback onPreOpen = {});
  void ShowRewarded(const std::string& rewardName, int rewardCount, AdRewardCallback onRewardReceived,
                    AdCallback onClose = {}, AdCallback onFailed = {}, AdCallback onPreOpen = {});
  /// Tells only the hub, and neither heeds nor sets a running flag.
  void ShowRewarded(const std::string& rewardName, int rewardCount);

  void ShowBanner() { _ShowBanner(); }
  virtual void HideBanner() = 0;

  virtual void SetRewardName(const std::string& rewardName, int rewardCount) = 0;

  bool IsInterAdRunning = false;
  /// Already false between the reward and the closing of its ad.
  bool IsRewardAdRunning = false;
  Signal<> OnInitialized;

 private:
  virtual void _Initialize() = 0;
  virtual void _ShowInterstitial() = 0;
  virtual void _ShowRewarded(const std::string& rewardName, int rewardCount) = 0;
  virtual void _ShowBanner() = 0;
};

}  // namespace vesk
