/*
 * Bounds the saved counts and adds each event to both its level and the total.
 */
#include "framework/Architecture/Models/Levels/ModelLevelPlayData.h"

namespace vesk {

void LevelSaveData::Describe(Fields& f) {
  f("LevelID", LevelID);
  f("ClearedCount", ClearedCount);
  f("GameOverCount", GameOverCount);
  f("RetireCount", RetireCount);
  f("CorrectAreaCount", CorrectAreaCount);
  f.Check(IsTally(ClearedCount) && IsTally(GameOverCount) && IsTally(RetireCount) && IsTally(CorrectAreaCount),
          "no level was played so often, or less than never");
}

LevelSaveData& ModelLevelPlayData::Find(int id) {
  LevelSaveData& level = Data[id];
  // A new entry starts with id 0, so the key is written into it.
  level.LevelID = id;
  return level;
}

// Passing `TOTAL_COUNT_ID` here would count the event twice, as both lines would reach the same
// entry.
void ModelLevelPlayData::Count(int id, void (LevelSaveData::*add)()) {
  (Total().*add)();
  (Find(id).*add)();
}

}  // namespace vesk
