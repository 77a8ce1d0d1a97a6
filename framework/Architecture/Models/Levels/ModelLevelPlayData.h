/// How often each level has been cleared, lost and left.
#pragma once

#include "framework/Architecture/Models/Counts.h"
#include "framework/Architecture/Models/SaveModel.h"

namespace vesk {

// The `Add` methods stop at the limits that `Describe` checks, so counting cannot produce a save
// that is then taken for damaged.
struct LevelSaveData {
  void Describe(Fields& f);

  void AddClearCount() { Tally(ClearedCount); }
  void AddGameOverCount() { Tally(GameOverCount); }
  void AddRetireCount() { Tally(RetireCount); }
  void AddCorrectAreaCount() { Tally(CorrectAreaCount); }

  int LevelID = 0;
  int ClearedCount = 0;
  int GameOverCount = 0;
  int RetireCount = 0;
  int CorrectAreaCount = 0;
};

/// Even reading a level's count gives it an entry.
class ModelLevelPlayData : public SaveModel<OrderedMap<int, LevelSaveData>> {
 public:
  static constexpr char SAVE_KEY[] = "LEVEL_PLAY_DATA";
  // The total sits in the same map as the levels, so no level may have this id, and a loop over
  // the data meets it as one more entry.
  static constexpr int TOTAL_COUNT_ID = -9999;

  ModelLevelPlayData() : SaveModel(SAVE_KEY, SecondLoad::IsIgnored) {}

  LevelSaveData& Total() { return Find(TOTAL_COUNT_ID); }

  // The readers are not const because `Find` may insert; a level that was never played reads as 0.
  int ClearedCount(int id) { return Find(id).ClearedCount; }
  int GameOverCount(int id) { return Find(id).GameOverCount; }
  int RetireCount(int id) { return Find(id).RetireCount; }
  int CorrectAreaCount(int id) { return Find(id).CorrectAreaCount; }

  // Each of these raises the level's count and the total's: one clear of level 3 and one of level
  // 5 leave 1 on each and 2 on the total.
  void AddClearCount(int id) { Count(id, &LevelSaveData::AddClearCount); }
  void AddGameOverCount(int id) { Count(id, &LevelSaveData::AddGameOverCount); }
  void AddRetireCount(int id) { Count(id, &LevelSaveData::AddRetireCount); }
  void AddCorrectAreaCount(int id) { Count(id, &LevelSaveData::AddCorrectAreaCount); }

 private:
  LevelSaveData& Find(int id);
  void Count(int id, void (LevelSaveData::*add)());
};

}  // namespace vesk
