/*
 * Counts the day's runs and ads by dungeon id and stores the next level to clear. Keys in the
 * inventory and watched ads both add to the runs left. `Win` moves the progress and then spends a
 * run through `SpendKey`. The methods that read the counts do not look at the date, so an earlier
 * day's counts stand until `SetDate` clears them.
 */
#include "game/Scripts/Models/Progress/ModelDungeonProgress.h"

#include <algorithm>
#include <array>

#include "framework/Architecture/MasterData.h"
#include "framework/Architecture/Models/Counts.h"
#include "framework/Architecture/Models/Wallet/ModelInventory.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/Util/DTTM.h"
#include "game/Scripts/MasterDatas/Dungeons/DungeonListInfo.h"

namespace vesk {
namespace {

using enum InventoryItemKind;
/// By dungeon id, from 1.
constexpr std::array kInventoryItemKinds = {DungeonRushKey, DungeonLegendKey, DungeonBossKey, DungeonDailyKey,
                                            DungeonDailyKey};

// Ids start at 1, so id 5 reads index 4. Any id outside the table makes `at` throw. The last two
// dungeons share one kind of key.
InventoryItemKind KeyOf(int dungeonId) { return kInventoryItemKinds.at(static_cast<std::size_t>(dungeonId - 1)); }

bool IsDungeon(int id) { return id >= 1 && id <= std::ssize(kInventoryItemKinds); }

/// Whether every entry is a dungeon's, with a count from 0 to `most`.
bool AreCounts(const OrderedMap<int, int>& counts, int most) {
  return std::ranges::all_of(counts, [most](const auto& entry) {
    return IsDungeon(entry.first) && entry.second >= 0 && entry.second <= most;
  });
}

/// The daily dungeon's id stands for a different dungeon each weekday, so its progress may be that of any.
int MostLevels() {
  int most = 0;
  for (const DungeonLevelsInfo& dungeon : GetData<DungeonListInfo>().DungeonLevelsInfos) {
    most = std::max(most, static_cast<int>(dungeon.DungeonLevelDatas.size()));
  }
  return most;
}

}  // namespace

void DungeonProgressData::Describe(Fields& f) {
  f("LastUseKeyTime", LastUseKeyTime);
  f("TodayKeyCounts", TodayKeyCounts);
  f("TodayAdKeyCounts", TodayAdKeyCounts);
  f("DungeonProgressions", DungeonProgressions);
  f.Check(AreCounts(TodayKeyCounts, kMostRunsADay) && AreCounts(TodayAdKeyCounts, MaxAdKeyCount()),
          "no dungeon can be run so often in a day");
  // Progress may equal the number of levels: with ten levels, won index 9 stores 10, and nothing
  // is left to clear.
  f.Check(AreCounts(DungeonProgressions, MostLevels()), "no dungeon has so many levels");
}

int DungeonProgressData::MaxKeyCount() { return GameConstant::Get().KeyMaxCount; }

int DungeonProgressData::MaxAdKeyCount() { return GameConstant::Get().MaxAdKeyCount; }

int DungeonProgressData::TodayKeyCount(int id) const {
  // With two free runs a day, both used, and three keys held, this gives -1, and `LeftKeyCount`
  // gives three runs.
  return CountOf(TodayKeyCounts, id) - GetModel<ModelInventory>().GetCount(KeyOf(id));
}

int DungeonProgressData::TodayAdKeyCount(int id) const { return CountOf(TodayAdKeyCounts, id); }

int DungeonProgressData::GetProgress(int id) const { return CountOf(DungeonProgressions, id); }

void DungeonProgressData::SetDate(DateTime date) {
  // Only the dates are compared, so a different time on the same day keeps the counts.
  if (LastUseKeyTime.Date() != date.Date()) ResetCount();
  LastUseKeyTime = date;
}

void DungeonProgressData::ResetCount() {
  TodayKeyCounts.clear();
  TodayAdKeyCounts.clear();
}

void DungeonProgressData::AddTodayKeyCount(int id) {
  // The count is tested first, so no key is taken while free runs remain. Paying with a key leaves
  // the count at its maximum but lowers the inventory by one, so `TodayKeyCount` rises by one
  // either way.
  const bool isPaidWithItem = TodayKeyCounts[id] == MaxKeyCount() && GetModel<ModelInventory>().TryUse(KeyOf(id), 1);
  if (!isPaidWithItem) ++TodayKeyCounts[id];
}

void DungeonProgressData::RemoveTodayKeyCount(int id) {
  if (int* count = TodayKeyCounts.Find(id)) --*count;
}

void DungeonProgressData::RemoveTodayAdKeyCount(int id) {
  if (int* count = TodayAdKeyCounts.Find(id)) --*count;
}

void DungeonProgressData::SpendKey(int id) {
  if (!CanUseKey(id)) return;
  SetDate(DTTM::Now());
  AddTodayKeyCount(id);
}

void DungeonProgressData::ReviveCountByAd(int id) {
  // Ads have a daily limit of their own; once it is reached, neither count changes.
  if (!CanUseAdKey(id)) return;
  AddTodayAdKeyCount(id);
  RemoveTodayKeyCount(id);
}

void DungeonProgressData::Win(int id, int levelProgress, int maxProgress) {
  if (!CanUseKey(id)) return;
  const int* stored = DungeonProgressions.Find(id);
  // The first win in a dungeon stores the level after it. Later, with 3 stored, winning index 3
  // stores 4, while replaying index 1 leaves 3, so progress does not fall back. An index beyond
  // the last level is ignored.
  if (!stored || (*stored <= levelProgress && levelProgress <= maxProgress)) SetProgress(id, levelProgress + 1);
  SpendKey(id);
}

}  // namespace vesk
