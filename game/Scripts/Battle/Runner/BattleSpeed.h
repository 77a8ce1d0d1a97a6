/// How the player's speed-up bears on a battle's time.
#pragma once

#include "engine/core/Time.h"
#include "game/Scripts/Models/Player/ModelSpeedUpState.h"

namespace vesk {

/// This frame's battle time.
inline float BattleDeltaTime(float speedUpRate) {
  return Time::Delta() * (GetModel<ModelSpeedUpState>().Data.IsSpeedUp() ? speedUpRate : 1);
}

/// For each frame of play. A limited speed-up runs down by the plain frame time.
inline void SpendSpeedUp() {
  SpeedUpStateData& state = GetModel<ModelSpeedUpState>().Data;
  if (state.IsActivated()) state.SpendTime(Time::Delta());
}

}  // namespace vesk
