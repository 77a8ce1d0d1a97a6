#include "game/Scripts/PopUps/Battle/PopUpSpeedBoost.h"

#include "engine/ui/Button.h"
#include "game/Scripts/UIs/Battle/SpeedUpViewPresenter.h"

namespace vesk {

void PopUpSpeedBoost::Describe(Fields& f) {
  PopUpBase::Describe(f);
  f("tryButton", _tryButton);
}

void PopUpSpeedBoost::Started() {
  PopUpBase::Started();
  _tryButton->OnClick.Add(this, &PopUpSpeedBoost::TakeTrial);
}

void PopUpSpeedBoost::TakeTrial() {
  SpeedUpViewPresenter::TrySpeed();
  Close();
}

}  // namespace vesk
