/// The speed-up widget: offers a timed speed-up for an ad, and switches between fast and normal while one is held.
#pragma once

#include "engine/scene/Component.h"
#include "game/Scripts/Models/Player/ModelSpeedUpState.h"

namespace vesk {

class Button;
class Image;
class Label;
class RewardedAdBtn;

class SpeedUpViewPresenter : public Component {
 public:
  void Describe(Fields& f) override;

  /// Whether the player has come far enough to be offered a speed-up.
  static bool IsActive() { return SpeedUpStateData::IsActive(); }
  static SpeedUpType GetSpeedUpType();

  /// Whether the free trial can still be taken.
  static bool IsTry();
  static void TrySpeed();

  /// Whether the trial has been offered.
  static bool IsShownPopUp();
  static void SetShownPopUp();

 private:
  void Enabled() override;
  void Disabled() override;
  /// The time held runs down only in battle, and the label says so between battles.
  void Step() override;

  void OnChangeIsActivated(SpeedUpType type);
  void OnChangeIsFast(bool isFast);
  void OnChangeLeftTime(float leftTime);
  void ShowOffer();
  void SetActivatedView(bool isSpeedUp, bool isPermanent);

  void OnClickSpeedChangeBtn();
  void OnRewardedAd();

  Ref<Node> _adBtnGroup;
  Ref<RewardedAdBtn> _rewardedAdBtn;
  Ref<Node> _speedChangeBtnGroup;
  Ref<Button> _speedChangeBtn;
  Ref<Label> _speedText;
  Ref<Image> _speedDefaultImage;
  Ref<Image> _speedUpImage;
  Ref<Label> _leftTimeText;
  Ref<Node> _leftTimeGroup;
  /// What the ad gives, beside its sign.
  Ref<Label> _offerRateText;
  Ref<Label> _offerTimeText;
  bool _isTimeShownInBattle = false;
};

}  // namespace vesk
