/*
 * Runs full-screen shows on top of the virtual methods that a concrete service supplies. A show
 * with callbacks is dropped while another runs and fails at once if no ad is ready. Otherwise it
 * raises its running flag, announces itself, registers one-time handlers on the hub and only then
 * starts the ad. The flag stays up until the first of those outcomes is raised on the hub, so a
 * service has to raise one for each show.
 */
#include "framework/Ad/AdInitBase.h"

#include <memory>
#include <utility>
#include <vector>

namespace vesk {
namespace {

/// The outcomes that one show waits for on the hub. The first to come removes them all and clears the running flag
/// before it calls back, so that the callback may start the next show.
class Outcomes : public std::enable_shared_from_this<Outcomes> {
 public:
  explicit Outcomes(bool& isRunning) : _isRunning(isRunning) {}

  template <class... Args>
  void Await(Signal<Args...>& signal, std::function<void(Args...)> callback) {
    // The handlers share ownership of this object and keep it alive after the show method has
    // returned. It must therefore be created by `make_shared`.
    const HandlerId id = signal.Add([self = shared_from_this(), callback = std::move(callback)](Args... args) {
      // Settles even if the callback is empty, so that an ad closed without an `onClose` still
      // clears the flag.
      if (self->Settle() && callback) callback(args...);
    });
    _handlers.emplace_back(&signal, id);
  }

 private:
  bool Settle() {
    if (_handlers.empty()) return false;
    // The list is emptied before the handlers are removed, so a later outcome finds it empty and
    // is ignored.
    for (const auto& [signal, id] : std::exchange(_handlers, {})) signal->Remove(id);
    _isRunning = false;
    return true;
  }

  bool& _isRunning;
  std::vector<std::pair<SignalBase*, HandlerId>> _handlers;
};

// Calls `onFailed` directly, because this show has no handler on the hub yet.
void FailAsNotReady(const AdCallBacks::FullScreenSignals& hub, const std::string& name, const AdCallback& onFailed) {
  hub.OnOpenFailed.Raise(name);
  if (onFailed) onFailed(name);
}

void AnnounceShow(const AdCallBacks::FullScreenSignals& hub, const std::string& name, const AdCallback& onPreOpen) {
  hub.OnPreShow.Raise();
  if (onPreOpen) onPreOpen(name);
}

}  // namespace

void AdInitBase::Initialize() {
  // The mark belongs to the run and not to the service, so a second service does not start again.
  // It is set last: an exception from `_Initialize` leaves it clear.
  if (AdStates::Get().IsAlreadyInitStarted) return;
  _Initialize();
  IsInterAdRunning = false;
  IsRewardAdRunning = false;
  AdStates::Get().IsAlreadyInitStarted = true;
}

void AdInitBase::ShowInterstitial(const std::string& rewardName, int rewardCount, AdCallback onClose,
                                  AdCallback onFailed, AdCallback onPreOpen) {
  if (IsFullScreenAdRunning()) return;
  auto& hub = AdCallBacks::Interstitial();
  if (!IsInterstitialReady()) return FailAsNotReady(hub, rewardName, onFailed);

  // Raised before the announcement, so that a handler which asks for another show with callbacks
  // there is turned away.
  IsInterAdRunning = true;
  AnnounceShow(hub, rewardName, onPreOpen);
  const auto outcomes = std::make_shared<Outcomes>(IsInterAdRunning);
  outcomes->Await(hub.OnClosed, std::move(onClose));
  outcomes->Await(hub.OnOpenFailed, std::move(onFailed));
  // `_ShowInterstitial` takes no arguments, so the service must be given the name beforehand.
  SetRewardName(rewardName, rewardCount);
  _ShowInterstitial();
}

void AdInitBase::ShowRewarded(const std::string& rewardName, int rewardCount, AdRewardCallback onRewardReceived,
                              AdCallback onClose, AdCallback onFailed, AdCallback onPreOpen) {
  if (IsFullScreenAdRunning()) return;
  auto& hub = AdCallBacks::Rewarded();
  if (!IsRewardedReady()) return FailAsNotReady(hub, rewardName, onFailed);

  IsRewardAdRunning = true;
  AnnounceShow(hub, rewardName, onPreOpen);
  const auto outcomes = std::make_shared<Outcomes>(IsRewardAdRunning);
  // A reward settles the show, after which closing the ad no longer calls `onClose`. That callback
  // thus tells of an ad closed before any reward.
  outcomes->Await(hub.OnReceivedReward, std::move(onRewardReceived));
  outcomes->Await(hub.OnClosed, std::move(onClose));
  outcomes->Await(hub.OnOpenFailed, std::move(onFailed));
  _ShowRewarded(rewardName, rewardCount);
}

void AdInitBase::ShowRewarded(const std::string& rewardName, int rewardCount) {
  auto& hub = AdCallBacks::Rewarded();
  if (!IsRewardedReady()) return hub.OnOpenFailed.Raise(rewardName);
  hub.OnPreShow.Raise();
  _ShowRewarded(rewardName, rewardCount);
}

}  // namespace vesk
