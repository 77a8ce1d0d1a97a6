#include "game/Scripts/Models/Missions/ModelHeroMission.h"

#include <algorithm>
#include <utility>

#include "engine/core/Format.h"
#include "framework/Util/DTTM.h"

namespace vesk {

void HeroMissionProgressData::Describe(Fields& f) {
  f("EndTime", EndTime);
  f("HeroList", HeroList);
  f("IsSuccess", IsSuccess);
  f("IsHide", IsHide);
}

bool HeroMissionProgressData::IsEnd() const { return DTTM::Now() >= EndTime; }

std::string HeroMissionProgressData::GetTimeStr() const {
  const TimeSpan left = EndTime - DTTM::Now();
  const int hours = ToInt(left.TotalHours());
  const std::string text =
      hours < 1 ? Format("{0:00}m", left.Minutes()) : Format("{0}h {1:00}m", hours, left.Minutes());
  return "<color=#0F0>" + text + "</color>";
}

void HeroMissionProgressDatas::Describe(Fields& f) {
  f("PlayDate", PlayDate);
  f("List", List);
}

void HeroMissionProgressDatas::Add(int id, HeroMissionProgressData data) {
  List[id] = std::move(data);
  OnMissionChange.Raise();
}

void HeroMissionProgressDatas::Remove(int missionID) {
  if (List.Remove(missionID)) OnMissionChange.Raise();
}

void HeroMissionProgressDatas::CheckDay() {
  const DateTime today = DTTM::Now().Date();
  if (PlayDate.Date() == today) return;
  Reset();
  PlayDate = today;
}

void HeroMissionProgressDatas::Reset() {
  std::vector<int> hidden;
  for (const auto& [id, mission] : List) {
    if (mission.IsHide) hidden.push_back(id);
  }
  for (const int id : hidden) Remove(id);
}

bool HeroMissionProgressDatas::IsGoingMission(int heroID) const {
  return std::ranges::any_of(List, [heroID](const auto& entry) {
    return !entry.second.IsHide && std::ranges::count(entry.second.HeroList, heroID) > 0;
  });
}

bool HeroMissionProgressDatas::IsBatch() const {
  return std::ranges::any_of(List, [](const auto& entry) { return !entry.second.IsHide || entry.second.IsEnd(); });
}

}  // namespace vesk
