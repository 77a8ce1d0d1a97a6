/// A setting that is on, off, or not chosen yet. It lives in the preferences.
#pragma once

#include "engine/core/Signal.h"
#include "framework/CloudSave/CloudData.h"

namespace vesk {

template <class State>
class OnOffSetting {
 public:
  explicit OnOffSetting(const char* key) : _key(key) {}

  State Get() const { return _state; }

  void Set(bool on, const Signal<State>& onChanged) {
    const State state = on ? State::On : State::Off;
    if (state == _state) return;
    _state = state;
    onChanged.Raise(state);
  }

  /// A number that is none of the three is damage.
  void Load() { _state = static_cast<State>(Preferences::GetInt(_key, 0, kNotSelected, kOff)); }
  void Save() const { CloudData::Instance().SavePrefs(_key, static_cast<int>(_state)); }

  /// Throws `DataError` for a cloud number that is none of the three.
  void CloudCheck() const {
    CloudData& data = CloudData::Instance();
    if (data.KeyExistsCloud<int>(_key)) data.LoadCloud(_key, 0, &IsState);
  }
  void CloudLoad() {
    CloudData& data = CloudData::Instance();
    if (data.KeyExistsCloud<int>(_key)) _state = static_cast<State>(data.LoadCloud(_key, 0));
  }
  void CloudSave() const { CloudData::Instance().SaveCloud(_key, static_cast<int>(_state)); }

 private:
  static constexpr int kNotSelected = static_cast<int>(State::NotSelected);
  static constexpr int kOff = static_cast<int>(State::Off);
  static bool IsState(int number) { return number >= kNotSelected && number <= kOff; }

  const char* _key;
  State _state = State::NotSelected;
};

}  // namespace vesk
