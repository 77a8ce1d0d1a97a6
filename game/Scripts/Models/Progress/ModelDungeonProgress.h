/// How far each dungeon has been cleared, and the runs used today. Only a run that is won is counted.
#pragma once

#include "engine/core/DateTime.h"
#include "framework/Architecture/Models/SaveModel.h"

namespace vesk {

/// Every `id` is a dungeon's, from 1 to 5. A saved count that no day could hold, or a level that no dungeon has, counts
/// as damage.
struct DungeonProgressData {
  /// The seconds of a day: no run takes less than one.
  static constexpr int kMostRunsADay = 86'400;

  void Describe(Fields& f);

  static int MaxKeyCount();
  static int MaxAdKeyCount();

  /// Today's runs less the keys in the inventory, so it can be negative.
  int TodayKeyCount(int id) const;
  int LeftKeyCount(int id) const { return MaxKeyCount() - TodayKeyCount(id); }
  bool CanUseKey(int id) const { return TodayKeyCount(id) < MaxKeyCount(); }

  int TodayAdKeyCount(int id) const;
  int LeftAdKeyCount(int id) const { return MaxAdKeyCount() - TodayAdKeyCount(id); }
  bool CanUseAdKey(int id) const { return LeftAdKeyCount(id) > 0; }

  /// The index of the next level to clear.
  int GetProgress(int id) const;
  void SetProgress(int id, int progress) { DungeonProgressions[id] = progress; }

  /// Starts the counts anew if `date` is on another day than the last.
  void SetDate(DateTime date);
  void ResetCount();

  /// Once the free runs are used up, pays with a key from the inventory instead.
  void AddTodayKeyCount(int id);
  void AddTodayAdKeyCount(int id) { ++TodayAdKeyCounts[id]; }
  void RemoveTodayKeyCount(int id);
  void RemoveTodayAdKeyCount(int id);

  void SpendKey(int id);
  /// Gives one free run back.
  void ReviveCountByAd(int id);
  /// Takes the indexes of the level won and of the last level. Does nothing without a run left; a replay costs one too.
  void Win(int id, int levelProgress, int maxProgress);

  DateTime LastUseKeyTime;
  OrderedMap<int, int> TodayKeyCounts;
  OrderedMap<int, int> TodayAdKeyCounts;
  OrderedMap<int, int> DungeonProgressions;
};

class ModelDungeonProgress : public SaveModel<DungeonProgressData> {
 public:
  ModelDungeonProgress() : SaveModel("DungeonProgress") {}
};

}  // namespace vesk
