/*
 * Shows one of two coin offers by the number of lives left, and closes when the count reaches
 * MaxCount or a rewarded ad pays. It listens for both only while enabled.
 */
#include "framework/Life/PopUpNoMoreLife.h"

#include "engine/ui/Button.h"
#include "framework/Ad/AdCallBacks.h"
#include "framework/Life/ModelLifeState.h"

namespace vesk {

void PopUpNoMoreLife::Describe(Fields& f) {
  PopUpBase::Describe(f);
  f("coin1Obj", _coin1Obj);
  f("coin5Obj", _coin5Obj);
  f("coin1Button", _coin1Button);
  f("coin5Button", _coin5Button);
  f("adButton", _adButton);
}

void PopUpNoMoreLife::Enabled() {
  _model = &GetModel<ModelLifeState>();
  _model->OnLifeUp.Add(this, &PopUpNoMoreLife::Refresh);
  AdCallBacks::Rewarded().OnReceivedReward.Add(this, &PopUpNoMoreLife::OnReceivedReward);
  Refresh(_model->RemainingLife());
}

void PopUpNoMoreLife::Disabled() {
  if (_model) _model->OnLifeUp.RemoveAll(this);
  AdCallBacks::Rewarded().OnReceivedReward.RemoveAll(this);
}

void PopUpNoMoreLife::Refresh(int count) {
  if (count == _model->MaxCount) Close();
  _coin1Obj->SetActive(count != 0);
  _coin5Obj->SetActive(count == 0);
}

void PopUpNoMoreLife::OnReceivedReward() {
  // This raises OnLifeUp, so Refresh runs before the Close below; going from 4 to 5 lives of 5,
  // both call Close.
  _model->RecoveryLife(1);
  Close();
}

}  // namespace vesk
