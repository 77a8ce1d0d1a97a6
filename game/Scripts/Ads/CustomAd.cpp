/*
 * Pays a named reward at once for a ticket, or after an ad whose format is picked for each
 * request. A listener on the ad platform keeps the latest loaded revenue of both formats for that
 * choice. The callbacks and the reward event are copied into a request, which the ad's handlers
 * carry until the ad ends. Both ad paths pay through the same wrapped callback, so both also ask
 * for a save.
 */
#include "game/Scripts/Ads/CustomAd.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "framework/Architecture/Models/Models.h"
#include "framework/Architecture/Models/Wallet/ModelInventory.h"
#include "framework/Architecture/Services/Locator.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "game/Scripts/Events/GameChannels.h"
#include "platform/Ads.h"

namespace vesk {
namespace {

constexpr int kChooseByRevenue = 1;
constexpr int kPercent = 100;

}  // namespace

/// All that a show needs once it has begun, so that it can end without the component.
struct CustomAd::Request {
  std::string rewardName;
  int rewardCount;
  AdRewardCallback onRewardReceived;
  AdCallback onClose;
  AdCallback onFailed;
  AdCallback onPreOpen;
  Ref<GameEventRewardCustom> granted;
};

void CustomAd::Describe(Fields& f) { f("RewardCustomEvent", _RewardCustomEvent); }

void CustomAd::Woke() {
  if (!CheckInstance()) return;
  // The hub's events carry no revenue.
  _sdkListener = Platform().ads->AddListener([this](const platform::AdEvent& event) {
    if (event.kind != platform::AdEvent::Kind::Loaded) return;
    if (event.format == platform::AdFormat::Interstitial) _rpaINT = event.info.revenue;
    if (event.format == platform::AdFormat::Rewarded) _rpaREWD = event.info.revenue;
  });
}

// The listener holds a bare `this`, so it must not outlast the component.
void CustomAd::Destroyed() { Platform().ads->RemoveListener(_sdkListener); }

void CustomAd::ShowRewarded(const std::string& rewardName, int rewardCount, AdRewardCallback onRewardReceived,
                            AdCallback onClose, AdCallback onFailed, AdCallback onPreOpen) {
  // What an ad earns reaches the disk in the frame that grants it, as every reward does: an ad ends on a later frame,
  // and a crash before the next save of all models would forget what was watched for.
  AdRewardCallback grant = [onRewardReceived = std::move(onRewardReceived)](const std::string& name, int count) {
    // The reward comes first so that the save includes it. The callback is called without a test,
    // so it must not be empty.
    onRewardReceived(name, count);
    if (const Ref<Models> models = Models::Instance()) models->SaveAtEndOfFrame();
  };
  // A ticket ends the request here: the close, fail and pre-open callbacks are not called, and no
  // reward event is raised.
  if (GetModel<ModelInventory>().TryUse(InventoryItemKind::AdSkipTicket, 1)) {
    grant(rewardName, rewardCount);
    return;
  }

  const Request request{.rewardName = rewardName,
                        .rewardCount = rewardCount,
                        .onRewardReceived = std::move(grant),
                        .onClose = std::move(onClose),
                        .onFailed = std::move(onFailed),
                        .onPreOpen = std::move(onPreOpen),
                        .granted = _RewardCustomEvent};
  // An interstitial that is chosen but not ready gives way to the rewarded ad.
  if (IsInter() && Locator::Resolve<AdInitBase>()->IsInterstitialReady()) {
    ShowSubstituteInterstitial(request);
  } else {
    ShowRewardedAd(request);
  }
}

bool CustomAd::IsInter() const {
  const auto& constants = GameConstant::Get();
  // Rewarded 0.01 against interstitial 0.02 picks the interstitial; a tie, such as 0 and 0 before
  // anything has loaded, picks the rewarded ad.
  if (constants.AdCustomPattern == kChooseByRevenue) return _rpaREWD < _rpaINT;
  // The rate is a percentage: at 30 a draw of 29 passes and 30 does not, and at 0 no draw passes.
  return static_cast<float>(GameRandom().Range(0, kPercent)) < constants.InterstitialRate;
}

void CustomAd::ShowSubstituteInterstitial(const Request& request) {
  const auto grant = [request](const std::string& name) {
    request.onRewardReceived(request.rewardName, request.rewardCount);
    if (request.onClose) request.onClose(name);
    request.granted->Raise({request.rewardName, "Interstitial"});
  };
  const auto fallBack = [request](const std::string& name) {
    ShowRewardedAd(request);
    if (request.onFailed) request.onFailed(name);
  };
  Locator::Resolve<AdInitBase>()->ShowInterstitial(request.rewardName, request.rewardCount, grant, fallBack,
                                                   request.onPreOpen);
}

void CustomAd::ShowRewardedAd(const Request& request) {
  const auto grant = [request](const std::string&, int) {
    // The caller gets back the name it asked with, whatever the ad layer reports; `PopUpReadyBase`
    // compares that name.
    request.onRewardReceived(request.rewardName, request.rewardCount);
    request.granted->Raise({request.rewardName, "Rewarded"});
  };
  Locator::Resolve<AdInitBase>()->ShowRewarded(request.rewardName, request.rewardCount, grant, request.onClose,
                                               request.onFailed, request.onPreOpen);
}

}  // namespace vesk
