/*
 * Names and checks the fields of the dungeons, and finds a dungeon by id and a level by number.
 * The daily id is the exception: it leads to a position in the list that depends on the weekday,
 * so the order of the list matters.
 */
#include "game/Scripts/MasterDatas/Dungeons/DungeonListInfo.h"

#include <algorithm>

#include "framework/Util/DTTM.h"
#include "game/Scripts/MasterDatas/Lookup.h"
#include "game/Scripts/MasterDatas/TableChecks.h"

namespace vesk {
namespace {

// Positions count from 0, so these are the fourth and fifth entries.
constexpr int kUsualDailyPosition = 3;
constexpr int kMondayWednesdayFridayPosition = 4;
/// A tile on the dungeon screen is from two and a half to nearly five times as wide as tall, and shows the middle of
/// its picture; a picture that is not wide shows a strip of sky.
constexpr float kLeastThumbnailWidthPerHeight = 2;

}  // namespace

EnumNames NamesOf(SoldierOrderType) {
  using enum SoldierOrderType;
  return {{"Random", Random}, {"TypedGrouping", TypedGrouping}, {"Boss", Boss}};
}

void DungeonLevelsInfo::Describe(Fields& f) {
  f.Required("DungeonId", DungeonId);
  f.Required("DungeonThumbnail", DungeonThumbnail);
  f("DungeonLevelDatas", DungeonLevelDatas);
  f("RewardType", RewardType);
  f("RewardIsEquipment", RewardIsEquipment);
  f("IsIconForced", IsIconForced);
  f("ForcedIconResourceKey", ForcedIconResourceKey);
  f("KeyIconResourceKey", KeyIconResourceKey);
  f("OrderType", OrderType);
  f("CanReplayLevel", CanReplayLevel);
  f("CanUnlock", CanUnlock);
  f.Check(!DungeonLevelDatas.empty(), "a dungeon needs a level");
  const Vec2 thumbnail = DungeonThumbnail.Size();
  // A picture of 512 by 256 just passes. The shape is not tested where there is no picture.
  f.Check(!DungeonThumbnail || thumbnail.x >= kLeastThumbnailWidthPerHeight * thumbnail.y,
          "a dungeon's picture is drawn for its tile, at least twice as wide as tall");
}

DungeonLevelData& DungeonLevelsInfo::GetDungeonLevelInfo(int level) const {
  const int last = static_cast<int>(DungeonLevelDatas.size()) - 1;
  // The list must not be empty, since `clamp` needs `last` to be at least 0. With ten levels, a
  // request for level 12 gives the entry at 9, and a negative one the entry at 0.
  DungeonLevelData& entry = *DungeonLevelDatas.at(static_cast<std::size_t>(std::clamp(level, 0, last)));
  // Keeps the number that was asked for, 12 in that case, not the clamped one. The next request
  // that lands on this entry overwrites it.
  entry.Level = std::max(level, 0);
  return entry;
}

void DungeonListInfo::Describe(Fields& f) {
  f("DungeonLevelsInfos", DungeonLevelsInfos);
  // `HasDungeon` goes by the entries' own ids, so the length is tested only if an entry carries
  // the daily id. The list then needs at least five entries.
  f.Check(!HasDungeon(kDailyDungeonId) || std::ssize(DungeonLevelsInfos) > kMondayWednesdayFridayPosition,
          "the daily dungeons are the fourth and the fifth of the list");
}

void DungeonListInfo::Check(ContentCheck& check) {
  for (const DungeonLevelsInfo& dungeon : DungeonLevelsInfos) {
    RequireText(check, *this, dungeon.DungeonName());
    for (const Ref<DungeonLevelData>& level : dungeon.DungeonLevelDatas) {
      check.Require(dungeon.OrderType != SoldierOrderType::Boss || level->Boss, level->GetSource(),
                    "a boss dungeon's level needs a boss");
    }
  }
}

const DungeonLevelsInfo* DungeonListInfo::GetDungeonLevelsInfo(int dungeonId) const {
  // The daily id must not reach `FindById`, which would give the same dungeon every day.
  return dungeonId == kDailyDungeonId ? EntryAt(DungeonLevelsInfos, GetDailyDungeonKind()) : FindById(dungeonId);
}

int DungeonListInfo::GetDailyDungeonKind() {
  const Weekday today = DTTM::Now().DayOfWeek();
  // Tuesday, Thursday and the weekend fall to the usual position.
  const bool isOddDay = today == Weekday::Monday || today == Weekday::Wednesday || today == Weekday::Friday;
  return isOddDay ? kMondayWednesdayFridayPosition : kUsualDailyPosition;
}

const DungeonLevelsInfo* DungeonListInfo::FindById(int dungeonId) const {
  return FirstWhere(DungeonLevelsInfos,
                    [=](const DungeonLevelsInfo& dungeon) { return dungeon.DungeonId == dungeonId; });
}

}  // namespace vesk
