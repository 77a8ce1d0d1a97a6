/*
 * Reacts to a closed battle result by running a chain of tests and asking for an interstitial if
 * they all pass. Rewarded ads feed the same clock, so either format delays the next interstitial.
 * When an interstitial closes, the clock restarts, and the first close on the device also stores a
 * flag, schedules the no-ad offer and raises a signal.
 */
#include "game/Scripts/Ads/InterstitialTrigger.h"

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Time.h"
#include "framework/Ad/AdCallBacks.h"
#include "framework/Ad/AdInitBase.h"
#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/Architecture/Models/Common/ModelOtherSaveData.h"
#include "framework/Architecture/Services/Locator.h"
#include "framework/Events/GameEvents.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/Util/RoutineRunner.h"
#include "game/NoAd/NoAdState.h"
#include "game/Scripts/Models/Progress/ModelLevelOfStage.h"
#include "game/Tutorial/TutorialManager.h"

namespace vesk {
namespace {

constexpr char kRewardName[] = "time";
constexpr float kOfferDelaySeconds = 0.5F;

ModelOtherSaveData& Bag() { return GetModel<ModelOtherSaveData>(); }

}  // namespace

bool InterstitialTrigger::IsViewed() { return Bag().GetData(kViewedKey, false); }

// Written at once and to the device alone, so that the offer is not made again after a crash.
void InterstitialTrigger::SetIsViewed(bool isViewed) {
  Bag().SetData(kViewedKey, isViewed);
  CloudData::Instance().SaveLocal(ModelOtherSaveData::kKey, Bag().Data);
}

// Race and event battles are paced by the classic story too.
bool InterstitialTrigger::IsStoryFarEnough() {
  const GameConstant& tuning = GameConstant::Get();
  const LevelOfStageData& classic = GetModel<ModelLevelOfStage>().Data;
  // The stored indexes start at 0, the configured ones at 1.
  const int story = classic.Timeline + 1;
  const int battle = classic.Battle + 1;
  // A start story of -1 turns interstitials off altogether.
  if (tuning.InterstitialStartStory == -1 || story < tuning.InterstitialStartStory) return false;
  // The battle matters only within the start story. With a start at story 2, battle 3, story 2
  // battle 2 is too early, but story 3 battle 1 is enough.
  return story > tuning.InterstitialStartStory || battle >= tuning.InterstitialStartBattle;
}

void InterstitialTrigger::Enabled() {
  GameEvents::OnEvent().Add(this, &InterstitialTrigger::OnEvent);
  AdCallBacks::Rewarded().OnReceivedReward.Add(this, &InterstitialTrigger::OnReceivedReward);
}

void InterstitialTrigger::Disabled() {
  GameEvents::OnEvent().Remove(this, &InterstitialTrigger::OnEvent);
  AdCallBacks::Rewarded().OnReceivedReward.Remove(this, &InterstitialTrigger::OnReceivedReward);
}

void InterstitialTrigger::OnEvent(const GameEvent& event) {
  if (event.Name == EventKind::CLOSE_RESULT) ShowInterstitial();
}

// A rewarded ad spaces interstitials as one of their own would.
void InterstitialTrigger::OnReceivedReward(const std::string&, int) {
  lastAdTime = Time::Now();
  isFirst = false;
}

void InterstitialTrigger::ShowInterstitial() {
  const GameConstant& tuning = GameConstant::Get();
  if (!IsStoryFarEnough() || NoAdState::IsNoAd()) return;
  const double now = Time::Now();
  if (now < tuning.InterstitialStartTime) return;
  if (!isFirst && now - lastAdTime < tuning.InterstitialSpanTime) return;
  AdInitBase& ads = *Locator::Resolve<AdInitBase>();
  if (!ads.IsInterstitialReady()) return;

  // The request itself starts the spacing, so it holds even if no close is ever reported;
  // `OnClosed` then moves it to the close.
  lastAdTime = now;
  ads.ShowInterstitial(kRewardName, 1, [self = Ref(this)](const std::string&) {
    if (self) self->OnClosed();
  });
}

void InterstitialTrigger::OnClosed() {
  isFirst = false;
  lastAdTime = Time::Now();
  if (IsViewed()) return;
  // The flag must be set before the signal is raised, because `NoAdButtonPresenter` reads it while
  // handling that signal.
  SetIsViewed(true);
  OpenNoAdOffer();
  onInterstitialView().Raise();
}

// The offer waits for a lesson that is on the screen, and opens once when it ends.
void InterstitialTrigger::OpenNoAdOffer() {
  // Both the end hook and the delayed call hold a copy of `open`. The shared flag lets whichever
  // runs first open the pop-up and makes the other do nothing.
  const auto opened = std::make_shared<bool>(false);
  const std::function<void()> open = [opened] {
    if (std::exchange(*opened, true)) return;
    if (const Ref<PopUpManager> popUps = PopUpManager::Instance()) popUps->Open(PopUpKey::NO_AD);
  };
  TutorialManager::AddEndHook(open);
  RoutineRunner::Instance()->WaitRun(
      [open] {
        if (!TutorialManager::IsRunning()) open();
      },
      kOfferDelaySeconds);
}

}  // namespace vesk
