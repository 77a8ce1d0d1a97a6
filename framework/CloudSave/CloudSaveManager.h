/// Drives the cloud service for the whole run: signs in, loads on request, and pushes after every save. It owns the
/// two flags that decide whether cloud writes are enabled, and touches no other value.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Signal.h"
#include "framework/Architecture/SingletonBehaviour.h"

namespace vesk {

enum class SignState { BeforeSign = 0, Signing = 1, Signed = 2, NotSigned = 3 };

class CloudSaveManager : public SingletonBehaviour<CloudSaveManager> {
 public:
  /// The preference that is 1 while a restore is pending.
  static constexpr std::string_view CLOUD_LOAD = "CLOUD_LOAD";
  /// The preference that is 1 from the moment the save falls back on its spare copy until the player, told of it,
  /// restores or plays on. Till then the cloud may hold newer progress, which the older state must not overwrite.
  static constexpr std::string_view CLOUD_HOLD = "CLOUD_HOLD";

  /// Whether the player has ever signed in on this installation.
  static bool IsAutoLogin();
  static bool IsCloudLoadWait();
  static bool IsCloudHold();
  static bool IsEnableSave() { return IsAutoLogin() && !IsCloudLoadWait() && !IsCloudHold(); }

  void Describe(Fields& f) override;

  void SignIn(std::function<void(bool success)> callback = {}, bool autoCloudLoad = false);
  /// Merges the cloud copy into the cloud values. Nothing on the device changes.
  void Load();

  bool IsCloudLoaded() const { return _isCloudLoaded; }
  SignState IsSigned() const { return _isSigned; }
  bool IsInited() const { return _isInited; }
  /// Whether a `SignIn` has succeeded in this run.
  bool IsLogin() const { return _isLogin; }

  Signal<SignState> OnCloudSignEnd;
  Signal<bool> OnCloudLoadSuccess;
  Signal<bool> OnCloudSaveComplete;
  Signal<> OnInited;

 private:
  static constexpr std::string_view autoLoginKeyStatic = "CloudSaveKey";

  void Started() override;
  void Paused(bool paused) override;
  void Quitting() override;
  void Destroyed() override;

  Routine Login();
  void ListenToService();
  void SetSigned(bool isSigned);
  void FinishLoad(bool success);

  bool _cloudSaveEnabled = true;
  bool _isCloudLoaded = false;
  SignState _isSigned = SignState::NotSigned;
  bool _isInited = false;
  bool _isLogin = false;
};

}  // namespace vesk
