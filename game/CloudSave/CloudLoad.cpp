#include "game/CloudSave/CloudLoad.h"

#include <utility>

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "framework/Architecture/Models/Common/ModelSoundActive.h"
#include "framework/Architecture/Models/Common/ModelVibrationActive.h"
#include "framework/CloudSave/CloudSaveManager.h"
#include "framework/CloudSave/PopUpFailedSignIn.h"
#include "framework/CloudSave/Preferences.h"
#include "game/CloudSave/WQCloudData.h"
#include "game/Scripts/UIs/Shell/References.h"
#include "game/Scripts/UIs/Widgets/ProgressUI.h"

namespace vesk {
namespace {

// In seconds.
constexpr float kPatience = 6;
constexpr float kRestoreDelay = 1;
constexpr float kSignInAgainAfter = 20;

CloudSaveManager& Manager() { return *CloudSaveManager::Instance(); }

/// Else the music would play on under a switch that has been restored to off.
void AnnounceSettings() {
  auto& sound = GetModel<ModelSoundActive>();
  sound.OnValueChangedBGM.Raise(sound.ActiveStateBGM());
  sound.OnValueChangedSE.Raise(sound.ActiveStateSE());
  auto& vibration = GetModel<ModelVibrationActive>();
  vibration.OnValueChanged.Raise(vibration.ActiveState());
}

}  // namespace

void CloudLoad::Describe(Fields& f) {
  f("popUpFailedSignIn", _popUpFailedSignIn);
  f.Optional("fillProgress", _fillProgress);
}

void CloudLoad::Woke() {
  if (!CheckInstance()) return;
  GetNode().KeepAcrossScenes();
  _popUpFailedSignIn->OnReSignIn.Add(this, &CloudLoad::Retry);
  _popUpFailedSignIn->OnContinue.Add(this, &CloudLoad::GiveUp);
}

void CloudLoad::Login(Callback onCallback, Callback onGiveUp) {
  _routine.Stop();
  _routine = Run(LoginRoutine(std::move(onCallback), std::move(onGiveUp)));
}

Routine CloudLoad::LoginRoutine(Callback onCallback, Callback onGiveUp) {
  _isCanceledLogin = false;
  _isLoadRequested = false;
  if (CloudSaveManager::IsAutoLogin()) {
    FillRun(false);
    co_await WaitFor(&CloudSaveManager::IsLogin);
    if (!_isCanceledLogin) {
      _isLoadRequested = true;
      Manager().Load();
      co_await WaitFor(&CloudSaveManager::IsCloudLoaded);
    }
    if (!_isCanceledLogin && CloudSaveManager::IsCloudLoadWait()) co_await Restore();
  }
  FillRun(true);
  if (const Callback& done = _isCanceledLogin ? onGiveUp : onCallback) done();
}

Routine CloudLoad::WaitFor(Goal goal) {
  _timer = 0;
  while (!_isCanceledLogin) {
    // While the pop-up shows, only the player's choice moves things on.
    if (!_isViewPopup) {
      if ((Manager().*goal)()) co_return;
      _timer += Time::Delta();
      _isViewPopup = _timer > kPatience;
      if (_isViewPopup) _popUpFailedSignIn->Show(PopUpFailedSignIn::Reason::Unreached);
    }
    co_await NextFrame{};
  }
}

Routine CloudLoad::Restore() {
  co_await Seconds{kRestoreDelay};
  while (true) {
    // A battle's result belongs to the progress that it began with.
    while (References::IsBattleUnderWay()) co_await NextFrame{};
    if (WQCloudData::Instance().Load()) {
      AnnounceSettings();
      OnRestored.Raise();
      break;
    }
    // Nothing has changed. Another device may yet mend the cloud's copy, so trying again loads it anew.
    co_await WaitForChoice();
    // Else a copy that the cloud holds but cannot give back would bring this choice back at every launch, and keep
    // every save off the cloud. Playing on puts the device's state in its place.
    if (std::exchange(_isCanceledLogin, false)) break;
    Manager().Load();
    co_await WaitFor(&CloudSaveManager::IsCloudLoaded);
    if (_isCanceledLogin) co_return;
  }
  // In the frame that settles the device's state, so that one commit writes both. Were it left for the push, a run
  // that ended before the cloud answered would restore again at the next launch, over all that had been played since.
  Preferences::SetInt(CloudSaveManager::CLOUD_LOAD, 0);

  _timer = 0;
  _isSaveWait = true;
  const HandlerId pushed = Manager().OnCloudSaveComplete.Add(this, [this] { _isSaveWait = false; });
  WQCloudData::Instance().AllSave();
  while (_isSaveWait) {
    _timer += Time::Delta();
    if (_timer > kSignInAgainAfter) {
      Manager().SignIn();
      _timer = 0;
    }
    co_await NextFrame{};
  }
  Manager().OnCloudSaveComplete.Remove(pushed);
}

Routine CloudLoad::WaitForChoice() {
  _isViewPopup = true;
  _popUpFailedSignIn->Show(PopUpFailedSignIn::Reason::Damaged);
  while (_isViewPopup) co_await NextFrame{};
}

void CloudLoad::FillRun(bool value) {
  if (_fillProgress) _fillProgress->isRun = value;
}

void CloudLoad::Retry() {
  _isViewPopup = false;
  _timer = 0;
  Manager().SignIn();
  // A load that failed is over, and no sign-in would bring it back.
  if (_isLoadRequested && !Manager().IsCloudLoaded()) Manager().Load();
}

void CloudLoad::GiveUp() {
  _isViewPopup = false;
  _isCanceledLogin = true;
}

}  // namespace vesk
