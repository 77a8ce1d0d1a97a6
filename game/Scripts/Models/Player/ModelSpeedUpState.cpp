/*
 * Keeps two things apart: which speed-up is held and for how long, and whether it is switched on.
 * Granting one also switches it on and `Deactivate` undoes both, while running out of time changes
 * only the first. The kind and its time are set together in `SetType`, which stores them before
 * raising its signal, so listeners read the new state.
 */
#include "game/Scripts/Models/Player/ModelSpeedUpState.h"

#include <algorithm>

#include "framework/RemoteConfig/GameConstant.h"
#include "framework/UserProperty/ModelUserProperty.h"
#include "game/Scripts/Models/Progress/ModelLevelOfStage.h"
#include "game/Scripts/Models/Progress/ModelPlayerDeck.h"

namespace vesk {

void SpeedUpStateData::Describe(Fields& f) {
  f("SpeedUpType", SpeedUpType);
  f("LeftTime", LeftTime);
  f("IsFast", IsFast);
  f.Check(SpeedUpType >= SpeedUpType::None && SpeedUpType <= SpeedUpType::Permanent, "there is no such speed-up");
  f.Check(LeftTime >= 0 && LeftTime <= kMostLeftTime, "no ads could have earned so much time");
}

bool SpeedUpStateData::IsActive() {
  const GameConstant& tuning = GameConstant::Get();
  // A positive battle count decides alone. Otherwise any one of the three conditions below is
  // enough.
  if (tuning.SpeedUPOpenBattleCount > 0) return ModelUserProperty::GetBattleCount() >= tuning.SpeedUPOpenBattleCount;
  const LevelOfStageData& stage = GetModel<ModelLevelOfStage>().Data;
  // The saved values are compared one higher: a `Timeline` of 2 meets a setting of 3.
  return stage.Timeline + 1 >= tuning.SpeedUPOpenStory || stage.Battle + 1 >= tuning.SpeedUPOpenBattle ||
         GetModel<ModelPlayerDeck>().Data.SoldierGrade + 1 >= tuning.SpeedUPOpenRank;
}

void SpeedUpStateData::ChangeSpeed(bool fast) {
  IsFast = fast;
  OnChangeIsFast.Raise(fast);
}

void SpeedUpStateData::SpendTime(float time) {
  if (SpeedUpType != SpeedUpType::Limited) return;
  LeftTime -= time;
  OnChangeLeftTime.Raise(LeftTime);
  if (LeftTime <= 0) SetType(SpeedUpType::None, 0);
}

void SpeedUpStateData::SetLimited(float time) {
  // With 120 seconds left, 300 more give 420. The cap is the one that `Describe` checks, so a full
  // balance still loads.
  if (SpeedUpType != SpeedUpType::Permanent)
    SetType(SpeedUpType::Limited, std::min(std::max(LeftTime, 0.0F) + time, kMostLeftTime));
  ChangeSpeed(true);
}

void SpeedUpStateData::SetPermanent() {
  SetType(SpeedUpType::Permanent, 0);
  ChangeSpeed(true);
}

void SpeedUpStateData::Deactivate() {
  SetType(SpeedUpType::None, 0);
  ChangeSpeed(false);
}

void SpeedUpStateData::SetType(vesk::SpeedUpType type, float leftTime) {
  SpeedUpType = type;
  LeftTime = leftTime;
  // Raised even if the kind stays the same, as when a limited speed-up is extended.
  // `OnChangeLeftTime` is not raised here.
  OnChangeIsActivated.Raise(type);
}

}  // namespace vesk
