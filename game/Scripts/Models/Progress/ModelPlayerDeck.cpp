/*
 * Holds one army's rank, unlocked soldiers and upgrade levels, for the classic mode and, inside
 * `TimedModeProgress`, for the race and the event. The methods that change it update the fields
 * first and raise a signal after, so a listener reads the new state.
 */
#include "game/Scripts/Models/Progress/ModelPlayerDeck.h"

#include <algorithm>

#include "game/Scripts/MasterDatas/Decks/SoldierData.h"
#include "game/Scripts/MasterDatas/Stages/StoryListInfo.h"

namespace vesk {

void PlayerDeckData::Describe(Fields& f) {
  f("SoldierGrade", SoldierGrade);
  f("UnlockedSoldiers", UnlockedSoldiers);
  f("LvOfEnergyChargeSpeed", LvOfEnergyChargeSpeed);
  f("LvOfCastleHP", LvOfCastleHP);
  f.Check(SoldierGrade >= 0 && LvOfEnergyChargeSpeed >= 0 && LvOfCastleHP >= 0,
          "no table has a rank or a level below 0");
  f.Check(LvOfEnergyChargeSpeed <= kMostUpgradeLevel && LvOfCastleHP <= kMostUpgradeLevel,
          "no upgrade could be bought so often");
  f.Check(SoldierGrade < StoryListInfo::kRanksPerStory, "no story has so many ranks");
  f.Check(IsSoldierUnlocked(0), "an army without its first soldier could never fight");
  f.Check(HasOnlyTheSoldiersOfARank(), "a rank has only three soldiers, each unlocked once");
}

// The loop finds repeats and the last test finds numbers out of range: {0, 1, 1} fails in the
// loop, while {0, -1} passes it and fails below.
bool PlayerDeckData::HasOnlyTheSoldiersOfARank() const {
  for (int kind = 0; kind < kSoldierKinds; ++kind) {
    if (std::ranges::count(UnlockedSoldiers, kind) > 1) return false;
  }
  return std::ranges::all_of(UnlockedSoldiers, [](int kind) { return kind >= 0 && kind < kSoldierKinds; });
}

void PlayerDeckData::SetRank(int rank) {
  SoldierGrade = std::max(rank, 0);
  // Soldier 0 has to stay in the list, or the deck would fail a check in `Describe`.
  UnlockedSoldiers = {0};
  LvOfEnergyChargeSpeed = 0;
  LvOfCastleHP = 0;
  OnRankUp.Raise();
}

void PlayerDeckData::LvOfEnergyChargeSpeedUp() {
  // At the cap the level stays 200, yet the signal is still raised.
  LvOfEnergyChargeSpeed = std::min(LvOfEnergyChargeSpeed + 1, kMostUpgradeLevel);
  OnLvOfEnergyChargeSpeedUp.Raise();
}

void PlayerDeckData::LvOfCastleHPUp() {
  LvOfCastleHP = std::min(LvOfCastleHP + 1, kMostUpgradeLevel);
  OnLvOfCastleHPUp.Raise();
}

bool PlayerDeckData::IsSoldierUnlocked(int index) const { return std::ranges::count(UnlockedSoldiers, index) > 0; }

void PlayerDeckData::UnlockSoldier(int index) {
  // A repeat would break the once-each rule that `Describe` checks, so it changes nothing and
  // raises no signal.
  if (IsSoldierUnlocked(index)) return;
  UnlockedSoldiers.push_back(index);
  OnUnlockSoldier.Raise(index);
}

}  // namespace vesk
