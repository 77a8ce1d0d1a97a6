/*
 * Drives the platform's mediation and translates its events for the hub. `_Init` adds one listener
 * and starts the SDK, and `OnSdkInitialized` then loads the formats that have a unit id. From
 * there on the listener passes each event to the hub's signals and afterwards requests the next
 * full-screen ad if the event calls for one. The reward's name and count are stored when a show
 * starts, because the signals are raised with the stored values.
 */
#include "framework/Ad/MediationAdInit.h"

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/scene/Guard.h"
#include "platform/Ads.h"

namespace vesk {
namespace {

using platform::AdEvent;
using platform::AdFormat;
using Kind = AdEvent::Kind;

// All bits are set, so it reads the same in any channel order.
constexpr unsigned kOpaqueWhite = 0xffffffff;

platform::Ads& Sdk() { return *Platform().ads; }

AdType TypeOf(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial: return AdType::Interstitial;
    case AdFormat::Rewarded: return AdType::Rewarded;
    case AdFormat::Banner: return AdType::Banner;
    case AdFormat::MediumRectangle: return AdType::MRec;
  }
  // Reached only by a value outside the cases above.
  return AdType::Undefined;
}

}  // namespace

void AdUnitSettings::Describe(Fields& f) {
  f("interAnd", _interAnd);
  f("rewardedAnd", _rewardedAnd);
  f("bannerAnd", _bannerAnd);
  f("interIOS", _interIOS);
  f("rewardedIOS", _rewardedIOS);
  f("bannerIOS", _bannerIOS);
}

void MediationAdInit::Describe(Fields& f) {
  // This spelling is the key that content has to use.
  f("adUnitSettngs", _adUnitSettngs);
  f("sdkKey", _sdkKey);
  f("platformName", _platformName);
}

bool MediationAdInit::IsInterstitialReady() const { return Sdk().IsReady(_adUnitSettngs->INTER()); }

bool MediationAdInit::IsRewardedReady() const { return Sdk().IsReady(_adUnitSettngs->REWARDED()); }

void MediationAdInit::HideBanner() {
  // Without an id no banner was created, so there is nothing to hide.
  if (!_adUnitSettngs->BANNER().empty()) Sdk().SetBannerShown(_adUnitSettngs->BANNER(), false);
}

void MediationAdInit::SetRewardName(const std::string& rewardName, int rewardCount) {
  _rewardName = rewardName;
  _rewardCount = rewardCount;
}

void MediationAdInit::_ShowInterstitial() { Sdk().Show(AdFormat::Interstitial, _adUnitSettngs->INTER()); }

void MediationAdInit::_ShowRewarded(const std::string& rewardName, int rewardCount) {
  // The base sets the name for an interstitial but not for a rewarded ad. It has to be stored
  // before `Show`, whose events are forwarded with it.
  SetRewardName(rewardName, rewardCount);
  Sdk().Show(AdFormat::Rewarded, _adUnitSettngs->REWARDED());
}

void MediationAdInit::_ShowBanner() { Sdk().SetBannerShown(_adUnitSettngs->BANNER(), true); }

void MediationAdInit::_Init() {
  // The service lives as long as the run's mediation does.
  Sdk().AddListener([this](const AdEvent& event) {
    // The hub hears of an event before the next load is requested, so handlers of a closing run
    // ahead of the reload.
    Guard(nullptr, [&] { Forward(event); });
    ReloadAfter(event);
  });
  // Started after the listener is in place, so that no early event is missed.
  Sdk().Start(_sdkKey, [this] { OnSdkInitialized(); });
}

void MediationAdInit::OnSdkInitialized() {
  // Set before the signals, so that their handlers already find the service initialised. The first
  // loads are requested by then too.
  _isInitialized = true;
  LoadInterstitial();
  LoadRewarded();
  LoadBanner();
  AdCallBacks::OnSdkInitialized().Raise();
  OnInitialized.Raise();
}

void MediationAdInit::Forward(const AdEvent& event) const {
  // Taken out before the formats part, so that revenue is reported for each of them. It is the
  // only event of a medium rectangle that is passed on.
  if (event.kind == Kind::RevenuePaid) {
    OnAdRevenuePaidEvent(event.info, TypeOf(event.format));
  } else if (event.format == AdFormat::Interstitial) {
    ForwardFullScreen(event, AdCallBacks::Interstitial());
  } else if (event.format == AdFormat::Rewarded) {
    ForwardFullScreen(event, AdCallBacks::Rewarded());
  } else if (event.format == AdFormat::Banner) {
    // Of a banner's other events, only the loading ones reach the hub from here.
    if (event.kind == Kind::Loaded) AdCallBacks::Banner().OnLoaded.Raise();
    if (event.kind == Kind::LoadFailed) AdCallBacks::Banner().OnLoadFailed.Raise();
  }
}

void MediationAdInit::ForwardFullScreen(const AdEvent& event, const AdCallBacks::FullScreenSignals& hub) const {
  // A copy, because a handler may start the next show.
  const std::string name = _rewardName;
  switch (event.kind) {
    case Kind::Loaded: hub.OnLoaded.Raise(); break;
    case Kind::LoadFailed: hub.OnLoadFailed.Raise(); break;
    case Kind::Displayed: hub.OnOpen.Raise(name); break;
    case Kind::DisplayFailed: hub.OnOpenFailed.Raise(name); break;
    case Kind::Hidden: hub.OnClosed.Raise(name); break;
    // `hub` is the part that both formats share and has no reward signal, so the rewarded one is
    // fetched by name. The count is passed by value and needs no copy like that of the name.
    case Kind::RewardReceived: AdCallBacks::Rewarded().OnReceivedReward.Raise(name, _rewardCount); break;
    // Does not arrive here, as `Forward` takes it first.
    case Kind::RevenuePaid: break;
  }
}

void MediationAdInit::OnAdRevenuePaidEvent(const platform::AdInfo& adInfo, AdType adType) const {
  // Saves building the record when nobody listens.
  if (!AdCallBacks::OnAdRevenuePaid().HasHandlers()) return;
  AdCallBacks::OnAdRevenuePaid().Raise({.AdType = adType,
                                        .AdPlatform = _platformName,
                                        .AdSource = adInfo.networkName,
                                        .AdUnitName = adInfo.unitId,
                                        .AdPlacement = adInfo.placement,
                                        .AdFormat = adInfo.formatName,
                                        .Value = adInfo.revenue,
                                        .Currency = "USD"});
}

void MediationAdInit::ReloadAfter(const AdEvent& event) const {
  // A shown ad asks for its successor at `Displayed`, while it is still on the screen, and again
  // at `Hidden`. `Loaded` and `RewardReceived` ask for nothing, and banners are not requested
  // again below.
  const bool needsNextAd = event.kind == Kind::LoadFailed || event.kind == Kind::Displayed ||
                           event.kind == Kind::DisplayFailed || event.kind == Kind::Hidden;
  if (!needsNextAd) return;
  if (event.format == AdFormat::Interstitial) LoadInterstitial();
  if (event.format == AdFormat::Rewarded) LoadRewarded();
}

void MediationAdInit::LoadInterstitial() const {
  if (!_adUnitSettngs->INTER().empty()) Sdk().Load(AdFormat::Interstitial, _adUnitSettngs->INTER());
}

void MediationAdInit::LoadRewarded() const {
  // Tested before the log line, so that a format switched off leaves no trace in the log.
  if (_adUnitSettngs->REWARDED().empty()) return;
  LogInfo("LoadRewarded: " + _adUnitSettngs->REWARDED());
  Sdk().Load(AdFormat::Rewarded, _adUnitSettngs->REWARDED());
}

void MediationAdInit::LoadBanner() const {
  if (!_adUnitSettngs->BANNER().empty()) CreateBannerAd();
}

void MediationAdInit::CreateBannerAd() const {
  // Showing it is a separate request, made in `_ShowBanner`.
  Sdk().CreateBanner(_adUnitSettngs->BANNER(), {platform::BannerStyle::Place::BottomCentre, kOpaqueWhite});
}

}  // namespace vesk
