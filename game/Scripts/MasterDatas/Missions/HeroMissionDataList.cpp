/*
 * Reads the missions and the terms of each difficulty, and works out the odds of success. A
 * mission carries only its difficulty; `GetDifficultyData` turns that into the entry with time,
 * price and reward, and the entry answers `Chance` and `IsSuccess`. `Check` sees to it that this
 * lookup finds an entry for each listed mission.
 */
#include "game/Scripts/MasterDatas/Missions/HeroMissionDataList.h"

#include <algorithm>

#include "game/Scripts/MasterDatas/Lookup.h"
#include "game/Scripts/MasterDatas/TableChecks.h"

namespace vesk {

EnumNames NamesOf(Difficulty) {
  return {{"Easy", Difficulty::Easy}, {"Medium", Difficulty::Medium}, {"Hard", Difficulty::Hard}};
}

void HeroMissionData::Describe(Fields& f) {
  f.Required("ID", ID);
  f("Name", Name);
  f("Description", Description);
  f.Required("NameKey", NameKey);
  f.Required("DescriptionKey", DescriptionKey);
  f("Difficulty", Difficulty);
}

void HeroMissionDifficultyData::Describe(Fields& f) {
  f.Required("Difficulty", Difficulty);
  f("SkipGem", SkipGem);
  f("MissionTime", MissionTime);
  f("SuccessRate", SuccessRate);
  f.Required("Reward", Reward);
  f("RewardNum", RewardNum);
  f("Color", Color);
  f.Check(MissionTime > 0 && RewardNum > 0, "a mission takes time and pays something");
}

// At a rate of 30, two heroes give 60 and four give 100 instead of 120. No heroes give 0.
float HeroMissionDifficultyData::Chance(int heroes) const { return std::min(SuccessRate * heroes, 100.0F); }

bool HeroMissionDifficultyData::IsSuccess(int heroes, float roll) const {
  const float chance = Chance(heroes);
  // The first test decides a roll of exactly 100, which `chance > roll` alone would lose. A chance
  // of 0 fails even on a roll of 0.
  return chance >= 100 || chance > roll;
}

void HeroMissionDataList::Describe(Fields& f) {
  f("List", List);
  f("DifficultyData", DifficultyData);
}

const HeroMissionDifficultyData* HeroMissionDataList::GetDifficultyData(vesk::Difficulty difficulty) const {
  return FirstWhere(DifficultyData, [difficulty](const auto& entry) { return entry.Difficulty == difficulty; });
}

void HeroMissionDataList::Check(ContentCheck& check) {
  RequireUniqueIds(check, *this, List, [](const HeroMissionData& mission) { return mission.ID; });
  for (const HeroMissionData& mission : List) {
    check.Require(GetDifficultyData(mission.Difficulty) != nullptr, GetSource(),
                  "the difficulty of mission " + std::to_string(mission.ID) + " has no entry");
  }
}

}  // namespace vesk
