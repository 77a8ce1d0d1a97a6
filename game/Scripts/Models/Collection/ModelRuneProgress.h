/// The unlocked runes of the rune board, and their levels.
#pragma once

#include "engine/core/Signal.h"
#include "framework/Architecture/Models/Counts.h"
#include "framework/Architecture/Models/SaveModel.h"

namespace vesk {

struct RuneProgressData {
  static constexpr int LEVEL_AT_UNLOCKED = 0;

  /// A rune that no board holds, or a level past its last, counts as damage.
  void Describe(Fields& f);

  bool IsUnlocked(int id) const { return _runeLevels.Contains(id); }
  int GetLevel(int id) const { return CountOf(_runeLevels, id); }
  int GetSumRuneLevels() const { return SumOfCounts(_runeLevels); }

  /// Raises nothing.
  void UnlockRune(int id);
  /// Does nothing for a locked rune.
  void LevelUpRune(int id);
  void Reset();

  /// By rune id, in the order of unlocking.
  OrderedMap<int, int> _runeLevels;

  Signal<> OnValueChange;
  Signal<> OnReset;
  /// With the rune's id and its new level.
  Signal<int, int> OnLevelUp;
};

class ModelRuneProgress : public SaveModel<RuneProgressData> {
 public:
  ModelRuneProgress() : SaveModel("RuneProgress") {}
};

}  // namespace vesk
