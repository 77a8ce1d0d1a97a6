/*
 * Offers extra energy through the rewarded-ad button, with a free first use that bypasses the ad.
 * Enabling decides whether that use is forced; if so, the button stays hidden until a delayed
 * tutorial shows it and stops the battle. A free click releases the battle, spends the use, clears
 * the tutorial and raises the success signal. Disabling cancels a waiting tutorial and releases a
 * battle still held.
 */
#include "game/Scripts/Ads/ButtonAdEnergy.h"

#include "engine/assets/Fields.h"
#include "engine/motion/Animator.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "framework/EventSystem/EventManager.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/Util/RoutineRunner.h"
#include "game/Scripts/Ads/FirstFreeUse.h"
#include "game/Scripts/Battle/BattleManager.h"
#include "game/Scripts/Battle/Stage/EnergyCharger.h"
#include "game/Scripts/Battle/Stage/StageReferrence.h"

namespace vesk {
namespace {

constexpr FirstFreeUse kFreeUse{.saveKey = "AdEnergyFirstFree", .lastVersionWithout = 404};
constexpr double kSecondsBeforeTutorial = 7.5;

}  // namespace

bool ButtonAdEnergy::IsFirstSave() { return kFreeUse.IsLeft(); }

// The saved use and the remote switch must both agree; `IsFirstSave` alone ignores the switch.
bool ButtonAdEnergy::IsFree() { return IsFirstSave() && GameConstant::Get().DailyEnergyRewardFirstFree; }

void ButtonAdEnergy::Describe(Fields& f) {
  RewardedAdBtn::Describe(f);
  f("buttonObj", _buttonObj);
  f("tutorialHand", _tutorialHand);
  f("fourceBackGround", _fourceBackGround);
  f("freeObj", _freeObj);
  f("canvas", _canvas);
  f("animator", _animator);
}

void ButtonAdEnergy::Anim() { _animator->Play("ScaleUpOnce"); }

// The claim is the battle's: a dungeon's energy is its own, and takes none.
void ButtonAdEnergy::Started() {
  RewardedAdBtn::Started();
  // Without a stage there is no charger to claim from, so no listener is added.
  if (const auto stage = StageReferrence::Instance()) {
    AddListener(stage->EnergyCharger.Get(), &EnergyCharger::OnClaimEnergy);
  }
}

void ButtonAdEnergy::Enabled() {
  RewardedAdBtn::Enabled();
  // Comes before `IsFree` is asked, so that the layout below follows whatever the gate settles.
  kFreeUse.ApplyUpgradeGate();
  const bool isForced = GameConstant::Get().DailyEnergyRewardFirstFreeFource && IsFree();
  _buttonObj->SetActive(!isForced);
  _tutorialHand->SetActive(false);
  Spotlight(false);
  // Runs on the shared runner, not on this component, so the handle is kept for `Disabled` to stop
  // it. Otherwise it could hold the battle after the button has gone.
  if (isForced) _pendingTutorial = RoutineRunner::Instance()->Run(ForceTutorial());
  ShowFreeState();
}

void ButtonAdEnergy::Disabled() {
  RewardedAdBtn::Disabled();
  _pendingTutorial.Stop();
  // A battle that ended under the tutorial must not leave the next one held.
  if (_holdsBattle) HoldBattle(false);
}

Routine ButtonAdEnergy::ForceTutorial() {
  co_await Seconds{kSecondsBeforeTutorial};
  HoldBattle(true);
  _buttonObj->SetActive(true);
  // The lessons point and shade with a finger and a lock of their own.
  const bool hasLessons = GameConstant::Get().EnableTutorialSpeech;
  // `IsFree` is asked again because the answer may have changed during the wait.
  _tutorialHand->SetActive(IsFree() && !hasLessons);
  if (!hasLessons) Spotlight(IsFree());
  Ev::EventManager::TriggerEvent("StartTutorialEnergyAd");
}

void ButtonAdEnergy::OnClick() {
  if (!IsFree()) return RewardedAdBtn::OnClick();
  // Released whether or not the tutorial had begun; where nothing was held, this just writes false
  // again.
  HoldBattle(false);
  OnAdFreeBtn().Raise("energy");
  // Spent before `ShowFreeState`, which asks `IsFree` again and so brings back the ad icon.
  kFreeUse.Spend();
  ShowFreeState();
  _tutorialHand->SetActive(false);
  if (!GameConstant::Get().EnableTutorialSpeech) Spotlight(false);
  Ev::EventManager::TriggerEvent("EndTutorialEnergyAd");
  _onSuccess.Raise(1);
}

void ButtonAdEnergy::HoldBattle(bool holds) {
  // Remembered even when there is no battle to stop, so `Disabled` can tell whether this button
  // asked for a hold.
  _holdsBattle = holds;
  if (const auto battle = BattleManager::Instance()) battle->isPlayStop = holds;
}

void ButtonAdEnergy::ShowFreeState() {
  const bool isFree = IsFree();
  _iconImage->GetNode().SetActive(!isFree);
  _freeObj->SetActive(isFree);
  FourceInteractable(isFree);
  SetIsFree(isFree);
}

/// Dims the rest of the screen and lifts the button over it.
void ButtonAdEnergy::Spotlight(bool isOn) {
  _fourceBackGround->SetActive(isOn);
  _canvas->SetOverrideSorting(isOn);
}

}  // namespace vesk
