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

  void Load() { _state = static_cast<State>(Preferences::GetInt(_key)); }
  void Save() const { CloudData::Instance().SavePrefs(_key, static_cast<int>(_state)); }

  void CloudLoad() {
    CloudData& data = CloudData::Instance();
    if (data.KeyExistsCloud<int>(_key)) _state = static_cast<State>(data.LoadCloud(_key, 0));
  }
  void CloudSave() const { CloudData::Instance().SaveCloud(_key, static_cast<int>(_state)); }

 private:
  const char* _key;
  State _state = State::NotSelected;
};

}  // namespace vesk
