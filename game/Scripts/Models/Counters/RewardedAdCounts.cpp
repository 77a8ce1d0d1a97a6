/*
 * The daily limits are read from `GameConstant` on every call, so a value that the remote config
 * copies in later counts from then on. The energy ad is withheld during the tutorial battle and
 * before a set battle number.
 */
#include "game/Scripts/Models/Counters/RewardedAdCounts.h"

#include "framework/RemoteConfig/GameConstant.h"
#include "framework/UserProperty/ModelUserProperty.h"
#include "framework/Util/DTTM.h"
#include "game/Scripts/Models/Progress/TutorialBattleFlag.h"

namespace vesk {

int GemRewardedAdCount::DailyMaxCount() { return GameConstant::Get().DailyGemRewardLimit; }

void GemRewardedAdCount::Receive() {
  ++ReceivedCount;
  OnReveive.Raise();
}

int EnergyRewardedAdCount::DailyMaxCount() { return GameConstant::Get().DailyEnergyRewardLimit; }

bool EnergyRewardedAdCount::CheckCanReceive() {
  if (TutorialBattleFlag::IsRaised()) return false;
  EnergyRewardedAdCount& count = GetModel<ModelEnergyRewardedAdCount>().Data;
  // Comes before `CanReceive`, which compares the stored count and does not look at the date.
  count.CheckDay(DTTM::Now());
  // The battle that is being set up has not been counted yet.
  const int battleNumber = ModelUserProperty::GetBattleCount() + 1;
  return count.CanReceive() && battleNumber >= GameConstant::Get().DailyEnergyRewardShowBattleCount;
}

}  // namespace vesk
