/*
 * Keeps the missions by id from their start until a later day's reset. A mission is added with its
 * heroes and end time, stays visible until its result is dealt with, and is then only marked
 * hidden. `CheckDay` deletes the hidden ones when the date changes, while visible missions carry
 * over. Listeners of `OnMissionChange` hear of entries added or removed, but not of the hidden
 * flag being set.
 */
#include "game/Scripts/Models/Missions/ModelHeroMission.h"

#include <algorithm>
#include <utility>

#include "engine/core/Format.h"
#include "framework/Architecture/MasterData.h"
#include "framework/Util/DTTM.h"
#include "game/Scripts/MasterDatas/Missions/HeroMissionDataList.h"

namespace vesk {

void HeroMissionProgressData::Describe(Fields& f) {
  f("EndTime", EndTime);
  f("HeroList", HeroList);
  f("IsSuccess", IsSuccess);
  f("IsHide", IsHide);
}

bool HeroMissionProgressData::IsEnd() const { return DTTM::Now() >= EndTime; }

std::string HeroMissionProgressData::GetTimeStr() const {
  // The total hours take in whole days, so one day, two hours and three minutes left read as "26h
  // 03m".
  const TimeSpan left = EndTime - DTTM::Now();
  const int hours = ToInt(left.TotalHours());
  const std::string text =
      hours < 1 ? Format("{0:00}m", left.Minutes()) : Format("{0}h {1:00}m", hours, left.Minutes());
  return "<color=#0F0>" + text + "</color>";
}

void HeroMissionProgressDatas::Describe(Fields& f) {
  f("PlayDate", PlayDate);
  f("List", List);
  f.Check(PlayDate == PlayDate.Date(), "the day of the last look is a midnight");
  const auto& table = GetData<HeroMissionDataList>().List;
  f.Check(std::ranges::all_of(List,
                              [&table](const auto& entry) {
                                const int id = entry.first;
                                const auto& heroes = entry.second.HeroList;
                                // `all_of` is true for an empty list, so the lack of heroes needs
                                // its own test. A list of 3, 5, 3 fails because 3 is counted
                                // twice.
                                return std::ranges::any_of(table, [id](const auto& row) { return row.ID == id; }) &&
                                       !heroes.empty() && std::ranges::all_of(heroes, [&heroes](int hero) {
                                         return std::ranges::count(heroes, hero) == 1;
                                       });
                              }),
          "the table has no such mission, or it was started without heroes or with one twice");
}

void HeroMissionProgressDatas::Add(int id, HeroMissionProgressData data) {
  List[id] = std::move(data);
  OnMissionChange.Raise();
}

void HeroMissionProgressDatas::Remove(int missionID) {
  // An unknown id changes nothing and raises nothing.
  if (List.Remove(missionID)) OnMissionChange.Raise();
}

void HeroMissionProgressDatas::CheckDay() {
  const DateTime today = DTTM::Now().Date();
  // Any other date counts as a new day, even an earlier one after the clock was set back.
  if (PlayDate.Date() == today) return;
  Reset();
  PlayDate = today;
}

void HeroMissionProgressDatas::Reset() {
  // The ids are gathered first because `Remove` erases from `List`, which must not happen while
  // the loop walks it.
  std::vector<int> hidden;
  for (const auto& [id, mission] : List) {
    if (mission.IsHide) hidden.push_back(id);
  }
  for (const int id : hidden) Remove(id);
}

// A mission that has ended still holds its heroes until it is hidden, so they cannot be taken as
// free before the result is dealt with.
bool HeroMissionProgressDatas::IsGoingMission(int heroID) const {
  return std::ranges::any_of(List, [heroID](const auto& entry) {
    return !entry.second.IsHide && std::ranges::count(entry.second.HeroList, heroID) > 0;
  });
}

bool HeroMissionProgressDatas::IsBatch() const {
  return std::ranges::any_of(List, [](const auto& entry) { return !entry.second.IsHide || entry.second.IsEnd(); });
}

}  // namespace vesk
