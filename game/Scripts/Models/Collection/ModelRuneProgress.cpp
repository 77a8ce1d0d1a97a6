/*
 * Changes rune levels and tells listeners, with an entry in the map being what makes a rune
 * unlocked.
 */
#include "game/Scripts/Models/Collection/ModelRuneProgress.h"

#include <algorithm>

#include "framework/Architecture/MasterData.h"
#include "game/Scripts/MasterDatas/Skills/RuneListInfo.h"

namespace vesk {

void RuneProgressData::Describe(Fields& f) {
  f("_runeLevels", _runeLevels);
  const RuneListInfo& board = GetData<RuneListInfo>();
  f.Check(std::ranges::all_of(_runeLevels,
                              [&board](const auto& rune) {
                                const auto& [id, level] = rune;
                                return level >= LEVEL_AT_UNLOCKED && level <= board.MostLevelOf(id);
                              }),
          "the board has no such rune, or no such level of it");
}

void RuneProgressData::UnlockRune(int id) {
  // Without the test, unlocking a rune again would throw its level back to 0.
  if (!IsUnlocked(id)) _runeLevels[id] = LEVEL_AT_UNLOCKED;
}

void RuneProgressData::LevelUpRune(int id) {
  if (!IsUnlocked(id)) return;
  // The copy lets OnLevelUp report this level even if a listener of OnValueChange alters the map.
  const int level = ++_runeLevels[id];
  OnValueChange.Raise();
  OnLevelUp.Raise(id, level);
}

void RuneProgressData::Reset() {
  // Dropping the entries locks the runes again, beyond setting their levels to 0.
  _runeLevels.clear();
  OnValueChange.Raise();
  OnReset.Raise();
}

}  // namespace vesk
