/// The state of the army: its rank, its unlocked soldiers and its two upgrades.
#pragma once

#include <vector>

#include "engine/core/Signal.h"
#include "framework/Architecture/Models/SaveModel.h"

namespace vesk {

/// The callers know the highest rank and level; nothing here checks a bound. A saved one that no table could answer
/// counts as damage.
struct PlayerDeckData {
  /// Prices rise by a fifth to two fifths a level, so the 200th of either upgrade costs more than 10^15 coins; not far
  /// past it a price would leave what its arithmetic holds. The levels stop here.
  static constexpr int kMostUpgradeLevel = 200;

  void Describe(Fields& f);

  /// Every change of rank locks all soldiers but the first, clears both upgrades and raises `OnRankUp`.
  void SetRank(int rank);
  void RankUp() { SetRank(SoldierGrade + 1); }
  void Reset() { SetRank(0); }

  void LvOfEnergyChargeSpeedUp();
  void LvOfCastleHPUp();

  bool IsSoldierUnlocked(int index) const;
  void UnlockSoldier(int index);

  int SoldierGrade = 0;  ///< The rank, from 0.
  std::vector<int> UnlockedSoldiers{0};
  int LvOfEnergyChargeSpeed = 0;
  int LvOfCastleHP = 0;

  Signal<> OnRankUp;
  Signal<> OnLvOfEnergyChargeSpeedUp;
  Signal<> OnLvOfCastleHPUp;
  Signal<int> OnUnlockSoldier;

 private:
  bool HasOnlyTheSoldiersOfARank() const;
};

/// The classic mode's deck.
class ModelPlayerDeck : public SaveModel<PlayerDeckData> {
 public:
  ModelPlayerDeck() : SaveModel("PlayerDeck") {}
};

}  // namespace vesk
