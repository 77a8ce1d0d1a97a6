#include "game/Scripts/Models/Progress/ModelPlayerDeck.h"

#include <algorithm>

namespace vesk {

void PlayerDeckData::Describe(Fields& f) {
  f("SoldierGrade", SoldierGrade);
  f("UnlockedSoldiers", UnlockedSoldiers);
  f("LvOfEnergyChargeSpeed", LvOfEnergyChargeSpeed);
  f("LvOfCastleHP", LvOfCastleHP);
  f.Check(SoldierGrade >= 0 && LvOfEnergyChargeSpeed >= 0 && LvOfCastleHP >= 0,
          "no table has a rank or a level below 0");
  f.Check(IsSoldierUnlocked(0), "an army without its first soldier could never fight");
}

void PlayerDeckData::SetRank(int rank) {
  SoldierGrade = std::max(rank, 0);
  UnlockedSoldiers = {0};
  LvOfEnergyChargeSpeed = 0;
  LvOfCastleHP = 0;
  OnRankUp.Raise();
}

void PlayerDeckData::LvOfEnergyChargeSpeedUp() {
  ++LvOfEnergyChargeSpeed;
  OnLvOfEnergyChargeSpeedUp.Raise();
}

void PlayerDeckData::LvOfCastleHPUp() {
  ++LvOfCastleHP;
  OnLvOfCastleHPUp.Raise();
}

bool PlayerDeckData::IsSoldierUnlocked(int index) const { return std::ranges::count(UnlockedSoldiers, index) > 0; }

void PlayerDeckData::UnlockSoldier(int index) {
  if (IsSoldierUnlocked(index)) return;
  UnlockedSoldiers.push_back(index);
  OnUnlockSoldier.Raise(index);
}

}  // namespace vesk
