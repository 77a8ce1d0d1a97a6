/// The player's settings for music and for sound effects.
#pragma once

#include "framework/Architecture/Models/Common/OnOffSetting.h"
#include "framework/Architecture/Models/Models.h"

namespace vesk {

// These numbers are what is stored, so renumbering would change the meaning of existing settings.
// `OnOffSetting` accepts the range from `NotSelected` to `Off`.
enum class SoundState { NotSelected = 0, On = 1, Off = 2 };

class ModelSoundActive : public ISavableModel {
 public:
  static constexpr char SAVE_KEY_BGM[] = "BGM_ACTIVE";
  static constexpr char SAVE_KEY_SE[] = "SE_ACTIVE";

  SoundState ActiveStateBGM() const { return _bgm.Get(); }
  SoundState ActiveStateSE() const { return _se.Get(); }
  // Raises the signal only on a change. Choosing off while nothing is selected counts as one,
  // since 0 becomes 2.
  void SetActiveBGM(bool on) { _bgm.Set(on, OnValueChangedBGM); }
  void SetActiveSE(bool on) { _se.Set(on, OnValueChangedSE); }

  bool IsLoaded() const override { return _isLoaded; }
  bool LoadFirst() const override { return true; }
  void Load() override;
  void Save() override;
  // Checks both before `CloudLoad` touches either, so a bad number for effects cannot leave only
  // the music restored.
  void CloudCheck() override {
    _bgm.CloudCheck();
    _se.CloudCheck();
  }
  void CloudLoad() override;
  void CloudSave() override;

  /// A restore raises neither.
  Signal<SoundState> OnValueChangedBGM;
  Signal<SoundState> OnValueChangedSE;

 private:
  OnOffSetting<SoundState> _bgm{SAVE_KEY_BGM};
  OnOffSetting<SoundState> _se{SAVE_KEY_SE};
  bool _isLoaded = false;
};

}  // namespace vesk
