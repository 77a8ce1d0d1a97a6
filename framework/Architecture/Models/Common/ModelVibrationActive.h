/// The player's setting for vibration.
#pragma once

#include "framework/Architecture/Models/Common/OnOffSetting.h"
#include "framework/Architecture/Models/Models.h"

namespace vesk {

// Stored as these numbers, and `OnOffSetting` takes 0 to 2 as valid, so a new state needs its
// range widened too.
enum class VibrationState { NotSelected = 0, On = 1, Off = 2 };

class ModelVibrationActive : public ISavableModel {
 public:
  static constexpr char SAVE_KEY[] = "VIBRATION_ACTIVE";

  VibrationState ActiveState() const { return _setting.Get(); }
  // Setting the state it already has raises nothing; the first choice does, even when it is off.
  void SetActive(bool on) { _setting.Set(on, OnValueChanged); }

  bool IsLoaded() const override { return _isLoaded; }
  bool LoadFirst() const override { return true; }
  void Load() override {
    // A second call must not read again, or it would undo a choice that is not saved yet.
    if (!_isLoaded) _setting.Load();
    _isLoaded = true;
  }
  void Save() override { _setting.Save(); }
  // Only reads and may throw, so a bad cloud number is found before `CloudLoad` changes the
  // setting.
  void CloudCheck() override { _setting.CloudCheck(); }
  void CloudLoad() override { _setting.CloudLoad(); }
  void CloudSave() override { _setting.CloudSave(); }

  /// A restore does not raise it.
  Signal<VibrationState> OnValueChanged;

 private:
  OnOffSetting<VibrationState> _setting{SAVE_KEY};
  bool _isLoaded = false;
};

}  // namespace vesk
