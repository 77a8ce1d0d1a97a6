/*
 * Turns battle time into whole energy: `UPD` gathers a fraction and, when it reaches 1, moves one
 * unit into the count. Production, claims and spending all change the count through `SetCount`,
 * which keeps the label in step. The rate that `SetUP` stores drives production and also sizes a
 * claim.
 */
#include "game/Scripts/Battle/Stage/EnergyCharger.h"

#include "engine/core/Numbers.h"
#include "engine/motion/Animator.h"
#include "engine/render/Image.h"
#include "engine/ui/Label.h"
#include "framework/CloudSave/CloudData.h"
#include "framework/CloudSave/Preferences.h"
#include "framework/Events/Channels.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "game/Scripts/Battle/Stage/StageReferrence.h"
#include "game/Scripts/Models/Counters/RewardedAdCounts.h"

namespace vesk {

void EnergyCharger::Describe(Fields& f) {
  f("countText", _countText);
  f("progressBar", _progressBar);
  f("onAddEnergy", _onAddEnergy);
  f("anim", _anim);
}

void EnergyCharger::SetUP(float energyPerSec, float speedUpRate, int defaultCount) {
  _energyPerSec = energyPerSec * speedUpRate;
  _currentProgress = 0;
  _progressBar->SetFillAmount(0);
  SetCount(defaultCount);
  // Comes after the rate is set, because `ClaimCount` reads it.
  StageReferrence::Instance()->EnergyClaimCountText->SetText(std::to_string(ClaimCount()));
}

void EnergyCharger::UPD(float deltaTime) {
  if (!_isRunning) return;
  // At 2 a second, a step of 0.25 seconds adds 0.5: progress of 0.75 becomes 1.25, one energy is
  // given, and the bar shows 0.25.
  _currentProgress += _energyPerSec * deltaTime;
  // One a step at most; the rest is carried over.
  if (_currentProgress >= 1) {
    _currentProgress -= 1;
    Add(1);
    _onAddEnergy->Raise(1);
    _anim->Play("Energy_pop");
  }
  _progressBar->SetFillAmount(_currentProgress);
}

void EnergyCharger::SetCount(int count) {
  _count = std::max(count, 0);
  _countText->SetText(std::to_string(_count));
}

int EnergyCharger::ClaimCount() const {
  // The rate includes the speed-up, so claims grow with it. At 0.5 a second the first part is 0.5
  // * 30 = 15.
  return ToInt(_energyPerSec * EnergyClaimCountSecondRate) + GameConstant::Get().DailyEnergyRewardBaseUp;
}

void EnergyCharger::AddEnergy(int /*count*/) { Add(ClaimCount()); }

void EnergyCharger::OnClaimEnergy(int count) {
  AddEnergy(count);
  StageReferrence::Instance()->HideEnergyClaim();
  GetModel<ModelEnergyRewardedAdCount>().Data.Receive();
}

bool EnergyCharger::IsFirstTime() { return Preferences::GetFlag(IS_FIRST_TIME, true); }

void EnergyCharger::SetIsFirstTime(bool isFirstTime) {
  CloudData::Instance().SavePrefs(IS_FIRST_TIME, isFirstTime ? 1 : 0);
}

}  // namespace vesk
