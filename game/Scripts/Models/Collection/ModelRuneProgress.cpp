#include "game/Scripts/Models/Collection/ModelRuneProgress.h"

namespace vesk {

void RuneProgressData::UnlockRune(int id) {
  if (!IsUnlocked(id)) _runeLevels[id] = LEVEL_AT_UNLOCKED;
}

void RuneProgressData::LevelUpRune(int id) {
  if (!IsUnlocked(id)) return;
  const int level = ++_runeLevels[id];
  OnValueChange.Raise();
  OnLevelUp.Raise(id, level);
}

void RuneProgressData::Reset() {
  _runeLevels.clear();
  OnValueChange.Raise();
  OnReset.Raise();
}

}  // namespace vesk
