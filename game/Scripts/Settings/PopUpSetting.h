/// The settings: a switch each for music, sound effects and vibration, and the button to rate the game.
#pragma once

#include "framework/Architecture/Flow/PopUp/PopUpBase.h"
#include "framework/Architecture/Models/Common/ModelSoundActive.h"
#include "framework/Architecture/Models/Common/ModelVibrationActive.h"

namespace vesk {

class ToggleMobileUI;

class PopUpSetting : public PopUpBase {
 public:
  void Describe(Fields& f) override;
  std::string_view Key() const override { return PopUpKey::SETTING; }

  /// These bring the music, sound and vibration switch into line with a state, without animation.
  void SetValueBGM(SoundState state);
  void SetValueSE(SoundState state);
  void SetValue(VibrationState state);

 private:
  void Enabled() override;
  void Started() override;

  Ref<ToggleMobileUI> _bgmToggle;
  Ref<ToggleMobileUI> _seToggle;
  Ref<ToggleMobileUI> _vibrationToggle;
  Ref<Button> _rateButton;
};

}  // namespace vesk
