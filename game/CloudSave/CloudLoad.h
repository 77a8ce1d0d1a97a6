/// Waits for the sign-in and the cloud load, and then runs a restore if one is pending. That can take longer than the
/// loading scene lasts, so there is one for the whole run, and its failure pop-up hangs below it.
#pragma once

#include <functional>

#include "engine/core/Signal.h"
#include "framework/Architecture/SingletonBehaviour.h"

namespace vesk {

class CloudSaveManager;
class PopUpFailedSignIn;
class ProgressUI;

class CloudLoad : public SingletonBehaviour<CloudLoad> {
 public:
  using Callback = std::function<void()>;

  void Describe(Fields& f) override;

  /// Ends with `onCallback`, or with `onGiveUp` when the player stops waiting. Either may be empty.
  void Login(Callback onCallback = {}, Callback onGiveUp = {});

  /// The models have been replaced, which their own signals do not tell. Never raised during a battle.
  Signal<> OnRestored;

 private:
  using Goal = bool (CloudSaveManager::*)() const;

  void Woke() override;

  Routine LoginRoutine(Callback onCallback, Callback onGiveUp);
  Routine WaitFor(Goal goal);
  /// Shows the failure pop-up until the player tries again or gives up.
  Routine WaitForChoice();
  /// Refused while the cloud holds a value that cannot be read; the player may then try again, or play on, which
  /// pushes the device's state over the cloud's.
  Routine Restore();
  void Retry();
  void GiveUp();
  void FillRun(bool value);

  Ref<PopUpFailedSignIn> _popUpFailedSignIn;
  /// Empty once the loading scene is gone.
  Ref<ProgressUI> _fillProgress;
  RoutineHandle _routine;
  float _timer = 0;
  bool _isCanceledLogin = false;
  bool _isViewPopup = false;
  bool _isLoadRequested = false;
  bool _isSaveWait = false;
};

}  // namespace vesk
