/*
 * Works out when each enemy of a level comes and scales a boss to its level. The order type picks
 * between a scattered and a bunched layout, both of which add random jitter to evenly spaced
 * times. Within a bunch the entries are not sorted by time, so a reader of the list can't stop at
 * the first one that isn't due.
 */
#include "game/Scripts/Battle/Dungeon/DungeonTimetable.h"

#include <cmath>

#include "engine/core/Random.h"
#include "framework/Util/ShuffleExtensions.h"

namespace vesk {
namespace {

constexpr float kGroupSpread = 0.2F;
constexpr double kBossGrowth = 1.2;
constexpr int kLevelsAGrowth = 10;

/// The first kinds in their order, then all the others shuffled, one an interval apart give or take half of one.
std::vector<DungeonSpawn> Scattered(const DungeonLevelInfo& level) {
  const float interval = level.NormalSpawnInterval;
  float time = level.FirstPopTime;
  std::vector<DungeonSpawn> timetable;
  const auto add = [&](int kind) {
    // With a first time of 2 and an interval of 4, the first enemy falls between 0 and 4 and the
    // second between 4 and 8. The windows meet without overlapping.
    timetable.push_back({time + GameRandom().Range(-interval / 2, interval / 2), kind});
    time += interval;
  };
  for (const int kind : level.FirstSpawnIndexList) add(kind);

  std::vector<int> rest;
  for (int kind = 0; kind < std::ssize(level.RandomSpawnCountList); ++kind) {
    // A negative count is taken as 0, since the cast to an unsigned size would turn it into a huge
    // one.
    rest.insert(rest.end(), static_cast<std::size_t>(std::max(level.RandomSpawnCountList[kind], 0)), kind);
  }
  ShuffleExtensions::Shuffle(rest);
  for (const int kind : rest) add(kind);
  return timetable;
}

/// Each kind in a bunch of its own, one interval after the bunch before.
std::vector<DungeonSpawn> Grouped(const DungeonLevelInfo& level) {
  float time = level.FirstPopTime;
  std::vector<DungeonSpawn> timetable;
  for (int kind = 0; kind < std::ssize(level.RandomSpawnCountList); ++kind) {
    for (int i = 0; i < level.RandomSpawnCountList[kind]; ++i) {
      timetable.push_back({time + GameRandom().Range(0.0F, kGroupSpread), kind});
    }
    // Time moves on even for a kind whose count is 0, which leaves a gap of one interval.
    time += level.NormalSpawnInterval;
  }
  return timetable;
}

}  // namespace

std::vector<DungeonSpawn> MakeTimetable(const DungeonLevelInfo& level, SoldierOrderType orderType) {
  switch (orderType) {
    case SoldierOrderType::Random: return Scattered(level);
    case SoldierOrderType::TypedGrouping: return Grouped(level);
    case SoldierOrderType::Boss: return {};
  }
  return {};
}

BossData ScaledBoss(const BossData& boss, int level) {
  // Level 13 gives 13 % 10 = 3 steps, so 1.2 * 1.2 * 1.2 = 1.728 times the strength; level 20 is
  // back at 1.
  const double growth = std::pow(kBossGrowth, std::max(level, 0) % kLevelsAGrowth);
  BossData scaled = boss;
  scaled.HP *= growth;
  for (AttackData& attack : scaled._attackDatas) attack._damage *= growth;
  return scaled;
}

}  // namespace vesk
