/// The battle's energy, which fills up by battle time and pays for soldiers.
#pragma once

#include "engine/scene/Component.h"
#include "game/Scripts/Battle/IUpdate.h"

namespace vesk {

class Animator;
class GameEventDouble;
class Image;
class Label;

class EnergyCharger : public Component, public IUpdate {
 public:
  /// The seconds of production that one claim grants.
  static constexpr float EnergyClaimCountSecondRate = 30;
  static constexpr char IS_FIRST_TIME[] = "EnergyChargerIsFirstTime";

  void Describe(Fields& f) override;

  /// Production waits for `Run`.
  void SetUP(float energyPerSec, float speedUpRate, int defaultCount);
  void Run() { _isRunning = true; }
  void Stop() { _isRunning = false; }
  bool IsRunning() const { return _isRunning; }

  void UPD(float deltaTime) override;
  bool IsKilled() const override { return IsDestroying(); }

  int Count() const { return _count; }
  void Add(int count) { SetCount(_count + count); }
  /// Stops at 0.
  void Remove(int count) { SetCount(_count - count); }

  int ClaimCount() const;
  /// These grant one claim, whatever the count. The second, which the energy ad button calls, also uses up one of the
  /// day's energy rewards.
  void AddEnergy(int count);
  void OnClaimEnergy(int count);

  /// Whether no battle has ended yet.
  static bool IsFirstTime();
  static void SetIsFirstTime(bool isFirstTime);

 private:
  void SetCount(int count);

  Ref<Label> _countText;
  Ref<Image> _progressBar;
  /// Raised with 1 for each energy produced.
  Ref<GameEventDouble> _onAddEnergy;
  /// Has the state "Energy_pop".
  Ref<Animator> _anim;

  float _energyPerSec = 1;
  int _count = 0;
  float _currentProgress = 0;
  bool _isRunning = false;
};

}  // namespace vesk
