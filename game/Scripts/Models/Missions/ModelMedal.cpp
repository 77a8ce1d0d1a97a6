/*
 * Counts medals by save key and keeps the shortest time of those that were timed. `AddMedal` holds
 * counts and times to the same limits that `Describe` checks, so a value that has reached its
 * limit still loads.
 */
#include "game/Scripts/Models/Missions/ModelMedal.h"

#include <algorithm>

#include "framework/Architecture/MasterData.h"
#include "game/Scripts/MasterDatas/Modes/MedalListInfo.h"

namespace vesk {

void MedalDatas::Describe(Fields& f) {
  f("NumData", NumData);
  f("TimeData", TimeData);
  const auto& medals = GetData<MedalListInfo>().List;
  // `None` stands for any kind here, and another kind must match the medal's own.
  const auto isMedal = [&medals](const std::string& key, MedalKind kind) {
    return std::ranges::any_of(medals, [&](const MedalData& medal) {
      return medal.SaveKey == key && (kind == MedalKind::None || medal.Kind == kind);
    });
  };
  f.Check(std::ranges::all_of(NumData,
                              [&](const auto& entry) {
                                return isMedal(entry.first, MedalKind::None) && entry.second >= 1 &&
                                       entry.second <= kMostMedals;
                              }),
          "the table has no such medal, or none could be won so often");
  f.Check(std::ranges::all_of(TimeData,
                              [&](const auto& entry) {
                                return isMedal(entry.first, MedalKind::Event) && NumData.Contains(entry.first) &&
                                       entry.second >= 0 && entry.second <= kMostMinutes;
                              }),
          "only an event's medal that was won has a time, and it lies within the event");
}

void ModelMedal::AddMedal(const std::string& key) {
  // A missing key starts at 0, so the first medal stores 1, the least that `Describe` accepts.
  int& count = Data.NumData[key];
  count = std::min(count + 1, MedalDatas::kMostMedals);
}

void ModelMedal::AddMedal(const std::string& key, int minutes) {
  // Counts the medal as well, since a time without a count for the same key would be taken as
  // damage.
  AddMedal(key);
  minutes = std::clamp(minutes, 0, MedalDatas::kMostMinutes);
  const int* best = Data.TimeData.Find(key);
  // `Find` tells a missing time from a time of 0; indexing first would create a 0 that nothing
  // could beat. With a best of 40, a 35 replaces it and a 42 does not.
  if (!best || minutes < *best) Data.TimeData[key] = minutes;
}

float ModelMedal::GetBestTime(const std::string& key) const {
  const int* best = Data.TimeData.Find(key);
  return best ? static_cast<float>(*best) : -1;
}

}  // namespace vesk
