/*
 * Counts lives down as they are spent and back up from the time that has passed since
 * StartedRecoveringFrom. IsRecovering is not saved but worked out from the count after each load.
 * Time turns into lives only inside UpdateLifeRecoveringState, so something has to call it for the
 * count to rise by itself.
 */
#include "framework/Life/ModelLifeState.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/Other/DebugStageSetting.h"

namespace vesk {

void LifeSaveData::Describe(Fields& f) {
  f("StartedRecoveringFrom", StartedRecoveringFrom);
  f("RemainingLife", RemainingLife);
}

void ModelLifeState::Load() {
  Data = {.RemainingLife = MaxCount};
  SaveModel::Load();
  IsRecovering = !IsFull();
}

void ModelLifeState::CloudLoad() {
  SaveModel::CloudLoad();
  IsRecovering = !IsFull();
}

double ModelLifeState::SecondsRecovering() const {
  return (DebugStageSetting::DebugNowTime() - Data.StartedRecoveringFrom).TotalSeconds();
}

float ModelLifeState::RemainingRecoveringTime() const {
  return static_cast<float>(RecoveringDuration - SecondsRecovering());
}

bool ModelLifeState::TrySpend(int count) {
  if (IsInfinity) return true;
  if (!CanSpend(count)) return false;
  Data.RemainingLife -= count;
  // The clock starts only on leaving full, so spending again during a recovery keeps the time
  // already gained. With 7 lives and a MaxCount of 5, spending one leaves 6 and starts nothing.
  if (!IsRecovering && !IsFull()) {
    Data.StartedRecoveringFrom = DebugStageSetting::DebugNowTime();
    IsRecovering = true;
  }
  OnLifeDown.Raise(Data.RemainingLife);
  return true;
}

void ModelLifeState::UpdateLifeRecoveringState() {
  // Without this return, a count that RecoveryLife took above MaxCount would be clamped back down.
  if (!IsRecovering) return;
  // With 2 lives and 4000 seconds gone at 1800 a life, gained is 2: the count becomes 4, the start
  // moves on by 3600, and 1400 seconds remain.
  const double gained = std::max(std::trunc(SecondsRecovering() / RecoveringDuration), 0.0);
  Data.RemainingLife = std::clamp(ToInt(Data.RemainingLife + gained), 0, MaxCount);
  IsRecovering = !IsFull();
  // What has passed of the next period carries over.
  Data.StartedRecoveringFrom += TimeSpan::FromSeconds(std::trunc(gained * RecoveringDuration));
  if (gained >= 1) OnLifeUp.Raise(Data.RemainingLife);
  OnUpdatedRemainingTime.Raise(RemainingRecoveringTime());
}

void ModelLifeState::RecoveryLife(int add) {
  Data.RemainingLife += add;
  if (IsFull()) IsRecovering = false;
  OnLifeUp.Raise(Data.RemainingLife);
}

void ModelLifeState::InitReceivedLifes(std::vector<ReceivedLifeData> lifes) {
  ReceivedLifes = std::move(lifes);
  OnLifeListInited.Raise(ReceivedLifes);
}

void ModelLifeState::AddReceivedLife(ReceivedLifeData life) {
  ReceivedLifes.push_back(life);
  OnLifeReceived.Raise(life);
}

bool ModelLifeState::UseReceivedLife(const std::string& id) {
  const auto life = std::ranges::find(ReceivedLifes, id, &ReceivedLifeData::ID);
  return life != ReceivedLifes.end() && UseReceivedLife(*life);
}

// Taken by value, because the overload for an ID passes an element of ReceivedLifes, which the
// erase would otherwise change before OnLifeUsed is raised.
bool ModelLifeState::UseReceivedLife(ReceivedLifeData life) {
  const auto listed = std::ranges::find(ReceivedLifes, life);
  if (!IsRecovering || listed == ReceivedLifes.end()) return false;
  ReceivedLifes.erase(listed);
  // Set before any handler runs, and announced last.
  UseReceivedLifeAccessState = NetworkAccessState::NotAccess;
  RecoveryLife(1);
  OnLifeUsed.Raise(life);
  OnUseReceivedLifeAccessStateChanged.Raise(NetworkAccessState::NotAccess);
  return true;
}

void ModelLifeState::SetAccessState(NetworkAccessState state) {
  UseReceivedLifeAccessState = state;
  OnUseReceivedLifeAccessStateChanged.Raise(state);
}

}  // namespace vesk
