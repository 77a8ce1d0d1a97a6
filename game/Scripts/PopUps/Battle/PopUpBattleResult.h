/// The result of a won or a lost battle: its coins, and the offer to double them for an ad. Closing it is the claim.
#pragma once

#include "framework/Architecture/Flow/PopUp/PopUpBase.h"

namespace vesk {

class ButtonAdResult;
class CashStackView;
class TimeActiveObj;

class PopUpBattleResult : public PopUpBase {
 public:
  void Describe(Fields& f) override;

  void Open(Callback onClose = {}, Callback onApply = {}) override;
  void Close() override;

  void SetCash(double cash);
  /// While the doubling is free and must be taken, it is the only button.
  virtual void SetActiveRewardedAdBtn(bool view);

  Ref<ButtonAdResult> RewardedAdBtn;

 private:
  Ref<CashStackView> _cashView;
  Ref<TimeActiveObj> _timeActiveObj;
  Ref<Node> _closeButtonParent;
};

class PopUpResultWin : public PopUpBattleResult {
 public:
  std::string_view Key() const override { return PopUpKey::RESULT_WIN; }

  void SetActiveRewardedAdBtn(bool view) override {
    PopUpBattleResult::SetActiveRewardedAdBtn(view && !FourceHideRewardedBtn);
  }
  void SetFourceHideRewardedBtn(bool hide) { FourceHideRewardedBtn = hide; }

  bool FourceHideRewardedBtn = false;
};

class PopUpResultLose : public PopUpBattleResult {
 public:
  std::string_view Key() const override { return PopUpKey::RESULT_LOSE; }
};

}  // namespace vesk
