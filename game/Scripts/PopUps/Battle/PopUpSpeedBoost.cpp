/*
 * Fills in the offer's text from the tuning each time it opens, and starts the trial when the
 * button is pressed. The button is bound once the base has started.
 */
#include "game/Scripts/PopUps/Battle/PopUpSpeedBoost.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Localize/Localizer.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "game/Scripts/Views/Battle/SpeedUpViewPresenter.h"

namespace vesk {

void PopUpSpeedBoost::Describe(Fields& f) {
  PopUpBase::Describe(f);
  f("tryButton", _tryButton);
  f("message", _message);
}

void PopUpSpeedBoost::Open(Callback onClose, Callback onApply) {
  const GameConstant& tuning = GameConstant::Get();
  constexpr float kSecondsPerMinute = 60;
  // The tuning holds seconds and the text takes minutes, so 180 is passed as 3.
  Localizer::Localize(*_message, "speed_boost_message", tuning.SpeedUpRate,
                      tuning.SpeedUpTimeTryByAd / kSecondsPerMinute);
  PopUpBase::Open(std::move(onClose), std::move(onApply));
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
