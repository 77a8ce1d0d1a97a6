#include "game/Scripts/Models/Progress/ModelPlayerDeck.h"

#include <algorithm>

namespace vesk {

void PlayerDeckData::Describe(Fields& f) {
  f("SoldierGrade", SoldierGrade);
  f("UnlockedSoldiers", UnlockedSoldiers);
  f("LvOfEnergyChargeSpeed", LvOfEnergyChargeSpeed);
  f("LvOfCastleHP", LvOfCastleHP);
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
