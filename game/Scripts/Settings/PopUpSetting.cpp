/*
 * Ties three switches to the sound and vibration models in both directions. A tap writes the
 * model, and the model's change event comes back to bring the switch into line, which changes
 * nothing if it already matches. The models hold the truth; the pop-up keeps no copy of the
 * settings.
 */
#include "game/Scripts/Settings/PopUpSetting.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "framework/InAppReview/InAppReview.h"
#include "game/Scripts/UIs/Widgets/ToggleMobileUI.h"

namespace vesk {
namespace {

ModelSoundActive& Sound() { return GetModel<ModelSoundActive>(); }
ModelVibrationActive& Vibration() { return GetModel<ModelVibrationActive>(); }

/// A switch that has just been tapped already matches, and is left to finish its slide.
void Align(ToggleMobileUI& toggle, bool isOn) {
  if (toggle.Value != isOn) toggle.SetValue(isOn);
}

}  // namespace

void PopUpSetting::Describe(Fields& f) {
  PopUpBase::Describe(f);
  f("bgmToggle", _bgmToggle);
  f("seToggle", _seToggle);
  f("vibrationToggle", _vibrationToggle);
  f("rateButton", _rateButton);
}

// The change events tell only of later changes, so the present state has to be read each time the
// pop-up is enabled.
void PopUpSetting::Enabled() {
  _bgmToggle->SetValue(Sound().ActiveStateBGM() == SoundState::On);
  _seToggle->SetValue(Sound().ActiveStateSE() == SoundState::On);
  _vibrationToggle->SetValue(Vibration().ActiveState() == VibrationState::On);
}

void PopUpSetting::Started() {
  _rateButton->OnClick.Add(this, [] { InAppReview::ForceShow(); });
  // This override takes the place of the base's Started, so the base has to be called explicitly.
  PopUpBase::Started();

  Sound().OnValueChangedBGM.Add(this, &PopUpSetting::SetValueBGM);
  Sound().OnValueChangedSE.Add(this, &PopUpSetting::SetValueSE);
  Vibration().OnValueChanged.Add(this, &PopUpSetting::SetValue);

  _bgmToggle->OnValueChanged.Add(this, [](bool isOn) { Sound().SetActiveBGM(isOn); });
  _seToggle->OnValueChanged.Add(this, [](bool isOn) { Sound().SetActiveSE(isOn); });
  _vibrationToggle->OnValueChanged.Add(this, [](bool isOn) { Vibration().SetActive(isOn); });
}

void PopUpSetting::SetValueBGM(SoundState state) { Align(*_bgmToggle, state == SoundState::On); }

void PopUpSetting::SetValueSE(SoundState state) { Align(*_seToggle, state == SoundState::On); }

void PopUpSetting::SetValue(VibrationState state) { Align(*_vibrationToggle, state == VibrationState::On); }

}  // namespace vesk
