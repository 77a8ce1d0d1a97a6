/// The battle speed-up that the player holds, for a time or for good, and whether it is switched on.
#pragma once

#include "engine/core/Signal.h"
#include "framework/Architecture/Models/SaveModel.h"

namespace vesk {

enum class SpeedUpType { None = 0, Limited = 1, Permanent = 2 };

/// A saved kind that is none of the three, or a time left that no ads could have earned, counts as damage.
class SpeedUpStateData {
 public:
  /// Each ad earns five minutes, so this is some three million of them, thirty years of speed. The time stops here.
  static constexpr float kMostLeftTime = 1e9F;

  void Describe(Fields& f);

  /// Whether the player has come far enough to be offered the feature.
  static bool IsActive();

  bool IsActivated() const { return SpeedUpType != SpeedUpType::None; }
  bool IsSpeedUp() const { return IsActivated() && IsFast; }

  void ChangeSpeed() { ChangeSpeed(!IsFast); }
  void ChangeSpeed(bool fast);

  /// Runs a limited speed-up down. Its end leaves `IsFast` as it is.
  void SpendTime(float time);

  /// Adds to the time left, and switches on. A permanent speed-up stays permanent.
  void SetLimited(float time);
  void SetPermanent();
  void Deactivate();

  vesk::SpeedUpType SpeedUpType = vesk::SpeedUpType::None;
  float LeftTime = 0;  ///< Seconds.
  bool IsFast = false;

  Signal<bool> OnChangeIsFast;
  Signal<vesk::SpeedUpType> OnChangeIsActivated;
  Signal<float> OnChangeLeftTime;

 private:
  void SetType(vesk::SpeedUpType type, float leftTime);
};

class ModelSpeedUpState : public SaveModel<SpeedUpStateData> {
 public:
  ModelSpeedUpState() : SaveModel("SpeedUpState") {}
};

}  // namespace vesk
