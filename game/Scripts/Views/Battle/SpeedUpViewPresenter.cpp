/*
 * Connects the shared speed-up state to the widget. Clicks and watched ads change only the state,
 * and the handlers subscribed in Enabled repaint the ad offer, the speed switch and the time left.
 * Step adds the one change the state does not report, a battle starting or ending. The static
 * methods work on saved flags and the same state, so they need no widget on screen.
 */
#include "game/Scripts/Views/Battle/SpeedUpViewPresenter.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/CloudSave/Preferences.h"
#include "framework/Localize/Localizer.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "game/Scripts/Ads/RewardedAdBtn.h"
#include "game/Scripts/Battle/BattleManager.h"

namespace vesk {
namespace {

constexpr char kTriedKey[] = "speedUpTry";
constexpr char kPopUpShownKey[] = "speedUpPopUpIsShown";
constexpr float kSecondsPerMinute = 60;

SpeedUpStateData& State() { return GetModel<ModelSpeedUpState>().Data; }

std::string RateText() { return Format("x{0:0.0}", GameConstant::Get().SpeedUpRate); }

std::string TimeText(float seconds) {
  const int minutes = ToInt(seconds / kSecondsPerMinute);
  const int rest = ToInt(std::fmod(seconds, kSecondsPerMinute));
  return Format("{0}m {1}s", minutes, rest);
}

/// Whole minutes read best on an offer.
std::string OfferTimeText(float seconds) {
  // 120 seconds read as 2m instead of 2m 0s, while 90 seconds leave a remainder of 30 and go
  // through TimeText.
  const bool isWholeMinutes = std::fmod(seconds, kSecondsPerMinute) == 0;
  return isWholeMinutes ? Format("{0}m", ToInt(seconds / kSecondsPerMinute)) : TimeText(seconds);
}

bool IsInBattle() {
  // With no battle manager around, the answer is simply that no battle is on.
  const Ref<BattleManager> battle = BattleManager::Instance();
  return battle && battle->IsPlaying();
}

}  // namespace

void SpeedUpViewPresenter::Describe(Fields& f) {
  f("adBtnGroup", _adBtnGroup);
  f("rewardedAdBtn", _rewardedAdBtn);
  f("speedChangeBtnGroup", _speedChangeBtnGroup);
  f("speedChangeBtn", _speedChangeBtn);
  f("speedText", _speedText);
  f("speedDefaultImage", _speedDefaultImage);
  f("speedUpImage", _speedUpImage);
  f("leftTimeText", _leftTimeText);
  f("leftTimeGroup", _leftTimeGroup);
  f("offerRateText", _offerRateText);
  f("offerTimeText", _offerTimeText);
}

SpeedUpType SpeedUpViewPresenter::GetSpeedUpType() { return State().SpeedUpType; }

// Both conditions matter: a trial already taken is never offered again, and one not yet taken is
// held back while a speed-up is active.
bool SpeedUpViewPresenter::IsTry() { return !Preferences::GetFlag(kTriedKey) && !State().IsActivated(); }

// The trial is taken once: the speed-up that it grants reaches the disk with the mark that it was taken.
void SpeedUpViewPresenter::TrySpeed() {
  CloudData::Instance().SavePrefs(kTriedKey, 1);
  // The trial has a length of its own, separate from the SpeedUpTimeByAd that a watched ad grants.
  State().SetLimited(GameConstant::Get().SpeedUpTimeTryByAd);
  Models::Instance()->SaveAtEndOfFrame();
}

bool SpeedUpViewPresenter::IsShownPopUp() { return Preferences::GetFlag(kPopUpShownKey); }

void SpeedUpViewPresenter::SetShownPopUp() { CloudData::Instance().SavePrefs(kPopUpShownKey, 1); }

void SpeedUpViewPresenter::Enabled() {
  // The widget is painted from the current state by hand, so it is right before the first change
  // arrives.
  ShowOffer();
  OnChangeIsActivated(GetSpeedUpType());
  _speedChangeBtn->OnClick.Add(this, &SpeedUpViewPresenter::OnClickSpeedChangeBtn);
  _rewardedAdBtn->AddListener(this, &SpeedUpViewPresenter::OnRewardedAd);
  State().OnChangeIsActivated.Add(this, &SpeedUpViewPresenter::OnChangeIsActivated);
  State().OnChangeIsFast.Add(this, &SpeedUpViewPresenter::OnChangeIsFast);
  State().OnChangeLeftTime.Add(this, &SpeedUpViewPresenter::OnChangeLeftTime);
}

void SpeedUpViewPresenter::Disabled() {
  // State() looks the speed-up up among the models, so the teardown is skipped once Models has no
  // instance.
  if (!Models::Instance()) return;
  State().OnChangeIsActivated.RemoveAll(this);
  State().OnChangeIsFast.RemoveAll(this);
  State().OnChangeLeftTime.RemoveAll(this);
  _speedChangeBtn->OnClick.RemoveAll(this);
  _rewardedAdBtn->RemoveListener(this, &SpeedUpViewPresenter::OnRewardedAd);
}

// The ad offer and the speed switch exclude each other: None shows the offer, while Limited and
// Permanent show the switch. The time label is rewritten just for Limited, because
// SetActivatedView hides its group for Permanent.
void SpeedUpViewPresenter::OnChangeIsActivated(SpeedUpType type) {
  _adBtnGroup->SetActive(type == SpeedUpType::None);
  _speedChangeBtnGroup->SetActive(type != SpeedUpType::None);
  if (type == SpeedUpType::Limited) OnChangeLeftTime(State().LeftTime);
  SetActivatedView(State().IsFast, type == SpeedUpType::Permanent);
}

void SpeedUpViewPresenter::OnChangeIsFast(bool isFast) {
  // The event carries just the speed, so the type is asked for again to keep the time group hidden
  // for a permanent speed-up.
  SetActivatedView(isFast, GetSpeedUpType() == SpeedUpType::Permanent);
}

void SpeedUpViewPresenter::Step() {
  // Compares the battle state with the one the label was last written for, so the text is
  // rewritten once at each switch and not every frame. When a battle ends, the flag is still true
  // and IsInBattle is false; OnChangeLeftTime then sets the flag to false and the next Step does
  // nothing.
  if (IsInBattle() != _isTimeShownInBattle && GetSpeedUpType() == SpeedUpType::Limited) {
    OnChangeLeftTime(State().LeftTime);
  }
}

void SpeedUpViewPresenter::OnChangeLeftTime(float leftTime) {
  // Stored on every write, whoever calls, because Step relies on it to know which wording is on
  // the label.
  _isTimeShownInBattle = IsInBattle();
  if (_isTimeShownInBattle) {
    _leftTimeText->SetText(TimeText(leftTime));
  } else {
    Localizer::Localize(*_leftTimeText, "speed_in_battle", TimeText(leftTime));
  }
}

void SpeedUpViewPresenter::ShowOffer() {
  _offerRateText->SetText(RateText());
  _offerTimeText->SetText(OfferTimeText(GameConstant::Get().SpeedUpTimeByAd));
}

void SpeedUpViewPresenter::SetActivatedView(bool isSpeedUp, bool isPermanent) {
  _speedText->SetText(isSpeedUp ? RateText() : "x1");
  _speedUpImage->GetNode().SetActive(isSpeedUp);
  _speedDefaultImage->GetNode().SetActive(!isSpeedUp);
  _leftTimeGroup->SetActive(!isPermanent);
}

void SpeedUpViewPresenter::OnClickSpeedChangeBtn() { State().ChangeSpeed(); }

void SpeedUpViewPresenter::OnRewardedAd() { State().SetLimited(GameConstant::Get().SpeedUpTimeByAd); }

}  // namespace vesk
